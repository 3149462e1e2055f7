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

/// Lower on a short screen, where it would hide the heads in the board's last row.
inline float DelayBarHeight() { return std::min(140.0f, 100 + (ScreenHeight() - kMinScreenHeight) / 4); }

}  // namespace quorvane::BattleLayout
