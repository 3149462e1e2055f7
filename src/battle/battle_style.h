/// The battle screen's text styles and pictures.
#pragma once

#include "engine/text/text_style.h"

namespace quorvane::BattleStyle {

inline constexpr TextStyle kOutlined{.color = Rgb(0xFFF6DC), .outline = Rgb(0x2E1B1A)};
inline constexpr Sprite kPlank{"ui/plank"};
inline constexpr Sprite kInset{"ui/inset"};

}  // namespace quorvane::BattleStyle
