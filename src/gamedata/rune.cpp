/*
 * Creates, upgrades, prices and describes runes, and counts their effects. A rune's quality picks
 * a row of kGrades, which sets how many bonuses and effects it needs; Completed fills a new or
 * upgraded rune up to those numbers. Each bonus is one int that holds both its property code and
 * its value: RollBonus packs it, and KindOf and ValueOf take it apart where it is read.
 */
#include "gamedata/rune.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "foundation/catalogues.h"
#include "foundation/common_util.h"

namespace quorvane {
namespace {

// The defaults answer for a quality outside the table: one effect, no bonuses and prices of 0.
struct Grade {
    Sprite icon{};
    int properties = 0;
    int effects = 1;
    int sell = 0;
    int buy = 0;  ///< Also the price of a merge.
    int update = 0;
};

// The row number is the quality, from 0 for grey to 6 for red, so the order matters. Red names no
// update price and reads 0.
constexpr Grade kGrades[Rune::kMaxQuality + 1] = {
    {.icon = VarsManager::RuneGrey, .properties = 0, .effects = 1, .sell = 1, .buy = 2, .update = 3},
    {.icon = VarsManager::RuneWhite, .properties = 1, .effects = 1, .sell = 2, .buy = 3, .update = 8},
    {.icon = VarsManager::RuneGreen, .properties = 2, .effects = 1, .sell = 5, .buy = 8, .update = 15},
    {.icon = VarsManager::RuneBlue, .properties = 2, .effects = 2, .sell = 10, .buy = 15, .update = 24},
    {.icon = VarsManager::RunePurple, .properties = 3, .effects = 2, .sell = 16, .buy = 24, .update = 36},
    {.icon = VarsManager::RuneOrange, .properties = 3, .effects = 3, .sell = 24, .buy = 36, .update = 45},
    {.icon = VarsManager::RuneRed, .properties = 3, .effects = 4, .sell = 35, .buy = 45},
};

Grade GradeOf(int quality) {
    return quality >= 0 && quality <= Rune::kMaxQuality ? kGrades[quality] : Grade{};
}

struct BonusKind {
    std::string_view text;
    int perQuality;  ///< A bonus lies between once and twice this, times the rune's quality.
};

/// In the order of `PropertyCode`.
constexpr std::array<BonusKind, kPropertyCodeCount> kBonusKinds{
    {{"防御", 1}, {"魔抗", 1}, {"攻击", 2}, {"法伤", 2}, {"治疗", 2}, {"速度", 2}, {"生命", 10}}};

const BonusKind& BonusKindOf(PropertyCode code) { return kBonusKinds.at(static_cast<std::size_t>(code)); }

/// An encoded bonus, from `least` up to the most that the quality allows.
int RollBonus(PropertyCode code, int least, int quality) {
    const int most = 2 * BonusKindOf(code).perQuality * quality;
    // The code goes in as a multiple of kPropertyTimes, with the value on top. The draw leaves out
    // its upper bound, hence the + 1: a new 攻击 bonus at quality 2 lies from 4 to 8.
    return static_cast<int>(code) * Rune::kPropertyTimes + CommonUtil::GetRandomInt(least, most + 1);
}

/// Draws the bonuses, then the effects, that the rune still lacks for its quality.
std::shared_ptr<Rune> Completed(Rune rune) {
    // A kind may be drawn more than once; GetBonuses adds such bonuses up.
    while (std::ssize(rune.listProperty) < Rune::PropertyCount(rune.quality)) {
        const auto code = static_cast<PropertyCode>(CommonUtil::GetRandomInt(0, kPropertyCodeCount));
        rune.listProperty.push_back(
            RollBonus(code, BonusKindOf(code).perQuality * rune.quality, rune.quality));
    }
    while (std::ssize(rune.runeEffects) < Rune::EffectCount(rune.quality)) {
        rune.runeEffects.push_back(RuneEffect::GetRandomRuneEffect());
    }
    return std::make_shared<Rune>(std::move(rune));
}

}  // namespace

int Rune::PropertyCount(int quality) { return GradeOf(quality).properties; }

int Rune::EffectCount(int quality) { return GradeOf(quality).effects; }

std::shared_ptr<Rune> Rune::GetNewRune(int quality) { return Completed({.quality = quality}); }

std::shared_ptr<Rune> Rune::GetUpdatedRune() const {
    Rune next{.quality = quality + 1, .runeEffects = runeEffects, .listProperty = listProperty};
    // The old value is the least of the new roll, so no bonus shrinks: 攻击 of 6 going from quality
    // 2 to 3 rolls from 6 to 12.
    for (int& bonus : next.listProperty) bonus = RollBonus(KindOf(bonus), ValueOf(bonus), next.quality);
    // Going from quality 1 to 2 draws one more bonus, from 2 to 3 one more effect.
    return Completed(std::move(next));
}

Properties<int> Rune::GetBonuses() const {
    Properties<int> bonuses;
    for (const int bonus : listProperty) bonuses.*PropertyMember<int>(KindOf(bonus)) += ValueOf(bonus);
    return bonuses;
}

std::string Rune::GetPropertyDesc(int index) const {
    const int bonus = listProperty.at(static_cast<std::size_t>(index));
    return fmt::format("{}+{}", BonusKindOf(KindOf(bonus)).text, ValueOf(bonus));
}

Sprite Rune::GetSprite() const { return GradeOf(quality).icon; }

int Rune::GetPrice(RunePriceType type) const {
    const Grade grade = GradeOf(quality);
    switch (type) {
        case RunePriceType::Sell: return grade.sell;
        case RunePriceType::Buy:
        case RunePriceType::Merge: return grade.buy;
        case RunePriceType::Update: return grade.update;
    }
    return 0;
}

std::vector<RuneEffectCount> CountRuneEffects(const RuneList& runes) {
    std::vector<RuneEffectCount> counts;
    for (const auto& rune : runes) {
        if (!rune) continue;
        for (const RuneEffect* effect : rune->runeEffects) {
            // Effects are matched by address, so runes add to the same count only if they point to
            // the same object.
            const auto counted = std::ranges::find(counts, effect, &RuneEffectCount::effect);
            if (counted != counts.end()) {
                ++counted->count;
            } else {
                counts.push_back({effect, 1});
            }
        }
    }
    // Stable, so effects with equal counts stay in the order they were first met: A, B, B, C gives
    // B 2, A 1, C 1.
    std::ranges::stable_sort(counts, std::greater{}, &RuneEffectCount::count);
    return counts;
}

}  // namespace quorvane
