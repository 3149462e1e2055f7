/// How the battle screen is divided between the turn-order bar, the board and the strip below it.
#pragma once

#include <algorithm>

#include "engine/host.h"

namespace quorvane::BattleLayout {

inline constexpr float kMargin = 6;
inline constexpr float kButtonBarWidth = (kScreenWidth - 30) / 10;
/// Of the preparation strip, and of the message box that takes its place.
inline constexpr float kStripWidth = kButtonBarWidth * 9;

inline float StripHeight() { return ScreenHeight() / 6; }
/// With the start button on top of it, the bar stays clear of the board's first row.
inline float ButtonBarHeight() { return StripHeight() - 33; }

/// Figures shrink with the board's rows, so that they hide little of one another.
inline float FigureScale() { return std::min(1.0f, 0.88f * ScreenHeight() / kMinScreenHeight); }

/// Lower on a short screen, where it would hide the heads in the board's last row.
inline float DelayBarHeight() { return std::min(140.0f, 100 + (ScreenHeight() - kMinScreenHeight) / 4); }

}  // namespace quorvane::BattleLayout
