/// The palette, text styles and interface pictures that every screen is made from.
#pragma once

#include "engine/assets.h"
#include "engine/text/text_style.h"
#include "foundation/enums.h"

namespace quorvane {

namespace Palette {
inline constexpr Color kInk = Rgb(0x2E1B1A);
inline constexpr Color kParchment = Rgb(0xF8E7BE), kParchmentShade = Rgb(0xE6C791), kBrown = Rgb(0x5A3420);
inline constexpr Color kWood = Rgb(0x8A5230), kGold = Rgb(0xFFC843);
inline constexpr Color kCream = Rgb(0xFFF6DC), kTan = Rgb(0xD9B98A), kGrey = Rgb(0xA2968C);
inline constexpr Color kAllyLife = Rgb(0x6FD648), kEnemyLife = Rgb(0xF2A03A);
inline constexpr Color kMana = Rgb(0x3D8BFF), kAnger = Rgb(0xF5382C), kSky = Rgb(0x6DB8FF);
inline constexpr Color kDim = Rgb(0x1A0F0E).WithAlpha(0.6f);

constexpr Color Of(Profession profession) {
    switch (profession) {
        case Profession::Tank: return Rgb(0x6C9BD8);
        case Profession::Warrier: return Rgb(0xE88A66);
        case Profession::Archer: return Rgb(0x86C470);
        case Profession::Mage: return Rgb(0xA48AE0);
        case Profession::Priest: return Rgb(0xF2C866);
        default: return Rgb(0xA050B4);
    }
}

constexpr Color Of(EnergyType energy) { return energy == EnergyType::Mana ? kMana : kAnger; }

/// The shade in which a colour tag is shown: the dark ones could not be read on ink.
constexpr Color Readable(Color tag) {
    if (tag == Rgb(0x0000FF)) return kSky;
    if (tag == Rgb(0x808080) || tag == Rgb(0x404040)) return kGrey;
    return tag == Rgb(0xFF0000) ? Rgb(0xFF3A30) : tag;
}

/// The colour of a reward or enhancement on an inset: red once earned, grey until then.
constexpr Color Earned(bool earned) { return earned ? Readable(Rgb(0xFF0000)) : kGrey; }
}  // namespace Palette

/// All are centred; adjust one as in `Style::kOnInset.Sized(13).Left()`.
namespace Style {
/// Brown; tagged runs wear an ink outline.
inline constexpr TextStyle kOnParchment{.color = Palette::kBrown,
                                        .outline = Palette::kInk,
                                        .outlineOnlyTagged = true,
                                        .tagShade = Palette::Readable};
inline constexpr TextStyle kOnInset{.color = Palette::kCream, .tagShade = Palette::Readable};
/// The name beside a value on an inset.
inline constexpr TextStyle kCaption = kOnInset.Colored(Palette::kTan);
/// On scenery, wood, bars and buttons.
inline constexpr TextStyle kOutlined{
    .color = Palette::kCream, .outline = Palette::kInk, .tagShade = Palette::Readable};
inline constexpr TextStyle kTitle = kOutlined.Sized(24).OneLine();
inline constexpr TextStyle kButton = kOutlined.Sized(20).OneLine();
inline constexpr TextStyle kFloatingNumber{.size = 24,
                                           .color = Palette::kCream,
                                           .outline = Palette::kInk,
                                           .tagShade = Palette::Readable,
                                           .font = Font::Number};
}  // namespace Style

// clang-format off
/// Pictures in assets/ui, as X(name, file). Those up to kTip are nine-sliced.
#define QUORVANE_THEME_PICTURES(X) \
    X(kPanel, "panel") X(kTitle, "title") X(kCard, "card") X(kInset, "inset") X(kWell, "well") X(kPlank, "plank") \
    X(kBadge, "badge") X(kHighlight, "highlight") X(kBarTrack, "bar-track") X(kBarFill, "bar-fill") \
    X(kPortraitTile, "portrait-tile") X(kPortraitRim, "portrait-rim") X(kPrimaryButton, "button-primary") \
    X(kSecondaryButton, "button-secondary") X(kDangerButton, "button-danger") X(kTip, "tip") \
    X(kKnob, "knob") X(kRedDot, "red-dot") X(kRays, "rays") X(kPiece, "piece") X(kExp, "exp") \
    X(kMapStone, "map-stone") X(kGrove, "prop-grove") X(kPond, "prop-pond") X(kTitleEmblem, "title-emblem") \
    X(kAppIcon, "app-icon") X(kTownScene, "scene-town") X(kTavernScene, "scene-tavern") \
    X(kShopScene, "scene-shop") X(kTrainerScene, "scene-trainer") X(kEventScene, "scene-event") \
    X(kRoadScene, "scene-road") X(kMedallion, "medallion") X(kTurnMark, "turn-mark")

/// Cream signs for buttons and labels, as X(name, key in assets/icons).
#define QUORVANE_GLYPHS(X) \
    X(kSettings, "settings") X(kClose, "close") X(kConfirm, "confirm") X(kCancel, "cancel") X(kBack, "back") \
    X(kExit, "exit") X(kRestart, "restart") X(kFlag, "flag") X(kChest, "chest") X(kShop, "shop") \
    X(kSwords, "swords") X(kUpgrade, "upgrade") X(kTeam, "team") X(kBag, "bag") X(kMap, "map") \
    X(kAdvert, "advert") X(kCopy, "copy") X(kMail, "mail") X(kMusic, "music") X(kSound, "sound") X(kInfo, "info") \
    X(kStats, "stats") X(kThreat, "threat") X(kBuffs, "buffs") X(kLock, "lock") X(kPlus, "plus") \
    X(kMinus, "minus") X(kRefresh, "refresh") X(kHourglass, "hourglass") X(kHeart, "heart") X(kShield, "shield") \
    X(kStar, "star") X(kCrown, "crown") X(kScroll, "scroll") X(kAnvil, "anvil") X(kTrash, "trash") \
    X(kAuto, "auto") X(kPiece, "piece") X(kExp, "exp") X(kSkull, "skull") X(kTrophy, "trophy") X(kLeft, "left") \
    X(kRight, "right")
// clang-format on

#define QUORVANE_PICTURE(name, file) inline constexpr Sprite name{"ui/" file};
#define QUORVANE_GLYPH(name, key) inline constexpr Sprite name{"glyph/" key};

namespace Art {
QUORVANE_THEME_PICTURES(QUORVANE_PICTURE)
}

namespace Glyph {
QUORVANE_GLYPHS(QUORVANE_GLYPH)
}

#undef QUORVANE_PICTURE
#undef QUORVANE_GLYPH

}  // namespace quorvane
