/*
 * Checks that the entries of the picture and sound catalogues have a usable asset behind them. The
 * catalogue macros are expanded a second time into plain arrays, so a new entry is tested without
 * a change here.
 */
#include "foundation/catalogues.h"

#include "engine/desktop/bitmap.h"
#include "look/theme.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

// Each macro turns one catalogue entry into one array element, and the trailing comma lets the
// expansions follow one another.
#define BUFF(name) BuffSpriteManager::name,
#define SKILL(name) SkillSpriteManager::name,
#define PORTRAIT(name) SkinsManager::name##Portrait,
#define FRAMES(name) SkinsManager::Skins##name,
#define SHARED(name, file) VarsManager::name,
#define PICTURE(name, file) Art::name,
#define GLYPH(name, key) Glyph::name,
#define EFFECT(name) SoundManager::name,

// clang-format off
constexpr Sprite kSprites[] = {
    QUORVANE_BUFF_ICONS(BUFF) QUORVANE_SKILL_ICONS(SKILL) QUORVANE_FIGURE_KINDS(PORTRAIT)
    QUORVANE_TOTEM_KINDS(PORTRAIT) QUORVANE_SHARED_PICTURES(SHARED) QUORVANE_THEME_PICTURES(PICTURE)
    QUORVANE_GLYPHS(GLYPH)};
constexpr SpriteList kLists[] = {
    QUORVANE_FIGURE_KINDS(FRAMES) QUORVANE_TOTEM_KINDS(FRAMES) VarsManager::Dices, VarsManager::deathEffect};
constexpr AudioClip kClips[] = {
    QUORVANE_SOUND_EFFECTS(EFFECT) SoundManager::campMusic, SoundManager::grassLandMusic[0],
    SoundManager::grassLandMusic[1]};
// clang-format on

void ExpectInk(Sprite sprite) {
    // Trimming removes the empty border, so a picture with nothing drawn has no pixels left.
    EXPECT_FALSE(RasteriseSvg(TestAssets().Svg(sprite), 0.25f).Trimmed().pixels.empty())
        << sprite.key << ' ' << sprite.frame;
}

TEST(Catalogues, EveryKeyYieldsAPictureOrAClip) {
    for (const Sprite sprite : kSprites) ExpectInk(sprite);
    for (const SpriteList list : kLists) {
        // A long list is sampled.
        const int step = list.count > 8 ? 21 : 1;
        // Counts down from the last frame, so a list that is too short is noticed. With 80 frames
        // it takes 79, 58, 37 and 16.
        for (int frame = list.count - 1; frame >= 0; frame -= step) ExpectInk(list[frame]);
    }
    for (const AudioClip clip : kClips)
        EXPECT_GT(std::filesystem::file_size(TestAssets().File(clip)), 4000U) << clip.key;
}

}  // namespace
}  // namespace quorvane
