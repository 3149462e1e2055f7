/*
 * Compares what has been saved with the price of the next level, in pieces for a hero or in
 * diamonds for the account, and draws the result in a strip. The strip takes a snapshot from one
 * of the two sources, depending on whether it was handed a hero, and lets that snapshot fill the
 * bar. The snapshot is not kept, so the strip must be set again after a payment.
 */
#include "camp/level_price.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "gamedata/figure_service.h"
#include "gamedata/team_service.h"

namespace quorvane {
namespace {

constexpr float kSide = 60;
constexpr float kButtonWidth = 84;

/// Between the portrait and the button.
constexpr Place Middle(float y, float height) {
    // Caption and bar keep 8 clear on both sides: the portrait ends at 4 + 60 = 64 and they start
    // at 72, while they end 96 from the right edge, where the button takes up 88.
    return {Anchor::kCenter, {(kSide - kButtonWidth) / 2, y}, {-kSide - kButtonWidth - 24, height}, {1, 0}};
}

}  // namespace

LevelPrice LevelPrice::OfHero(const Figure& hero) {
    return {hero.level, hero.piece, FigureService::GetLevelUpPieces(hero.level)};
}

LevelPrice LevelPrice::OfAccount() {
    const GameDataHolder& account = GameDataHolder::GetInstance();
    return {account.teamLevel, account.diamond, TeamService::GetLevelUpDiamonds(account.teamLevel)};
}

void LevelPrice::ShowOn(Bar& bar) const {
    // At the top level IsMet is false whatever the savings, so the full bar keeps the unmet
    // colour.
    bar.fill.color = IsMet() ? Palette::kAllyLife : Palette::kSky;
    if (level < kMaxLevel) return bar.SetCount(have, need);
    bar.SetRatio(1);
    bar.label.text = std::to_string(have);
}

PriceStrip::PriceStrip(NodeInit init)
    : Node(std::move(init)),
      btnLevelUp(
          Add<Button>("BtnLevelUp", {Anchor::kRight, {-4, 0}, {kButtonWidth, 52}}, "升级", Tone::Primary)),
      portrait_(Add<Portrait>("Portrait", {Anchor::kLeft, {4, 0}, {kSide, kSide}})),
      caption_(Add<Label>("TxtCaption", Middle(15, 20), Style::kOnParchment)),
      bar_(Add<Bar>("BarNeed", Middle(-10, 22), Palette::kSky)) {}

void PriceStrip::Set(const Figure* hero) {
    if (hero != nullptr) {
        portrait_.Set(hero->fsp.portrait, hero->profession);
        caption_.text = "英雄碎片";
        LevelPrice::OfHero(*hero).ShowOn(bar_);
    } else {
        portrait_.Set(VarsManager::Diamond, Palette::kWood);
        caption_.text = "钻石";
        LevelPrice::OfAccount().ShowOn(bar_);
    }
}

std::string NameAndLevel(const Figure& hero) { return fmt::format("{}(lv.{})", hero.name, hero.level); }

std::string NameAndProfession(const Figure& hero) {
    return fmt::format("{}:{}", hero.name, GetProfessionStr(hero.profession));
}

}  // namespace quorvane
