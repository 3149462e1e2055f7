/*
 * Scores how much a spare rune would add to each hero and hands the runes out greedily by that
 * score. A score joins the hero's taste for the rune's effects, weighted by the copies he already
 * wears, with the weighted worth of its plain bonuses. Runes are placed one at a time, and a
 * placement changes the worn runes that the next scoring reads, so the order of the spare list
 * shapes the result. A rune belongs either in a hero's slot or in the journey's spare list, and
 * the code that moves it must update both.
 */
#include "journey/team/rune_distribution.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "foundation/numbers.h"
#include "gamedata/journey_data_holder.h"

namespace quorvane::RuneDistribution {
namespace {

/// The columns of `kTastes`.
constexpr std::array<std::string_view, 15> kEffectNames{"白虎", "不死鸟", "蟾蜍",   "猴王", "剑齿虎",
                                                        "巨象", "猎鹰",   "猛虎",   "魔龙", "貔貅",
                                                        "青龙", "神龙",   "吸血鬼", "玄武", "朱雀"};

/// How much a hero values each effect.
struct Taste {
    std::string_view hero;
    // One score per column of kEffectNames and in the same order, so a new effect needs its place
    // in both.
    std::array<int, kEffectNames.size()> scores;
};

// clang-format off
constexpr Taste kTastes[] = {
    {"铁戟", { 20,  70,   0,   0,  20, 100,   0,   0,  40,  80,  40,  40,  20,  80,  80}},
    {"磐石", {  0,  70,   0,   0,  20, 100,   0,   0,  50,  80,  70,  50,  50,  80,  80}},
    {"岩锋", {  0,  70,   0,   0,  20, 100,   0,   0,  40,  80,  40,  40,  20,  80,  80}},
    {"闻笙", { 80,  30, 100,   0,   0,   0,   0,   0,   0,  80,   0,   0,   0,  60,  80}},
    {"修远", { 80,  30, 100,   0,   0,   0,   0,   0,   0,  80,   0,   0,   0,  60,  80}},
    {"砚秋", { 80,  30, 100,   0,   0,   0,   0,   0,   0,  80,   0,   0,   0,  60,  80}},
    {"若溪", { 80,  30, 100,   0,   0,   0,   0,   0,   0,  80,   0,   0,   0,  60,  80}},
    {"明珏", {  0,  30,   0,   0,  80,   0,   0, 100,  60,  80,  80,  60,  80,  70,  80}},
    {"玄霆", {  0,  40,   0,   0,  80,   0,   0, 100,  60,  80,  80,  60,  80,  70,  80}},
    {"昭衡", {  0,  30,   0,   0,  80,   0,   0, 100,  70,  80,  80,  70,  80,  70,  80}},
    {"松弦", {  0,  30,   0,   0,  60,   0, 100,   0,  60,  80,  80,  60,  50,  60,  80}},
    {"素琴", {  0,  30,   0,   0,  70,   0, 100,   0,  30,  80,  80,  30,  50,  60,  80}},
    {"鸣镝", {  0,  30,   0,   0,  60,   0, 100,   0,  60,  80,  80,  60,  50,  60,  80}},
    {"澄星", {  0,  30,   0, 100,  60,   0,   0,   0,  60,  80,  80,  60,  50,  60,  80}},
    {"苍槐", {  0,  30,   0, 100,  50,   0,   0,   0, 120,  80,  70, 120,  50,  60,  60}},
    {"赤霄", {  0,  30,   0, 100,  60,   0,   0,   0,  60,  80,  80,  60,  50,  60,  80}},
};
// clang-format on

/// Of the first to the sixth copy of an effect on one hero: those that complete a tier weigh most.
constexpr std::array kCopyWeights{1.0f, 2.0f, 1.0f, 2.5f, 1.0f, 3.0f};
/// The heroes at the head of the party are those who fight, and their scores count double.
constexpr std::size_t kFightingHeroes = 5;

/// A hero or an effect that the table lacks scores 0.
int CalRuneEffectScore(const Role& role, const RuneEffect& effect, int copy) {
    const auto* taste = std::ranges::find(kTastes, role.name, &Taste::hero);
    const auto column = std::ranges::find(kEffectNames, effect.GetName());
    // A seventh copy has no weight and so adds nothing.
    if (taste == std::end(kTastes) || column == kEffectNames.end() || copy > std::ssize(kCopyWeights))
        return 0;
    // The column found by name is also the index into the scores. `copy` counts from 1: a taste of
    // 100 gives 100 for the first copy, 200 for the second and 250 for the fourth.
    return Truncate(static_cast<float>(taste->scores.at(column - kEffectNames.begin())) *
                    kCopyWeights.at(copy - 1));
}

int EffectScore(const Role& role, const Rune& rune) {
    // Counting starts from what the hero wears and runs on through the rune's own effects. If he
    // wears one copy of an effect he values at 80 and the rune carries it twice, these are copies
    // 2 and 3, worth 160 + 80 = 240.
    std::map<const RuneEffect*, int> copies;
    for (const auto& [effect, count] : role.roleStatus.GetRuneEffects()) copies[effect] = count;
    int score = 0;
    for (const RuneEffect* effect : rune.runeEffects)
        score += CalRuneEffectScore(role, *effect, ++copies[effect]);
    return score;
}

int DefenceWeight(Profession profession) {
    switch (profession) {
        case Profession::Tank: return 20;
        case Profession::Warrier: return 15;
        default: return 10;
    }
}

int PropertyScore(const Role& role, const Rune& rune) {
    const Properties<int> bonuses = rune.GetBonuses();
    // The main property differs by hero, so its bonus is picked through a pointer to member.
    const int mainBonus = bonuses.*PropertyMember<int>(PropertyCodeOf(role.rsp.mainProperty));
    // For a Tank, a rune with 2 of his main property, 10 hit points and 1 defence gives 20 + 20 +
    // 20 = 60; for a Warrier the same rune gives 55.
    return mainBonus * 10 + bonuses.spd * 10 + bonuses.maxHP * 2 + bonuses.mgr * 15 +
           bonuses.def * DefenceWeight(role.profession);
}

Role* BestWearer(const RoleList& party, const Rune& rune) {
    Role* best = nullptr;
    int bestScore = 0;
    for (std::size_t i = 0; i < party.size(); ++i) {
        // A fighter's 60 counts as 120 and so beats the 110 of a hero further back.
        const int score = CalScore(*party[i], rune) * (i < kFightingHeroes ? 2 : 1);
        // Since bestScore starts at 0, a hero who scores 0 is never chosen, and null comes back if
        // nobody scores more.
        if (score <= bestScore) continue;
        best = party[i].get();
        bestScore = score;
    }
    return best;
}

void TakeOffAllRunes(JourneyDataHolder& journey) {
    for (const auto& role : journey.roleList) {
        for (auto& slot : role->roleStatus.runeArray) {
            // The slot is emptied in the same step that hands its rune over. Hit points are left
            // as they are, so callers must fit them afterwards.
            if (slot) journey.AddNewRune(std::exchange(slot, nullptr));
        }
    }
}

void FitHPToMax(const JourneyDataHolder& journey) {
    for (const auto& role : journey.roleList) role->roleStatus.FitHPToMax();
}

}  // namespace

void UnEquipAllRunes(JourneyDataHolder& journey) {
    TakeOffAllRunes(journey);
    FitHPToMax(journey);
}

void AutoEquipRunes(JourneyDataHolder& journey, bool keepWorn) {
    // Hit points are not fitted yet: a hero whose new runes restore his maximum should lose none
    // on the way.
    if (!keepWorn) TakeOffAllRunes(journey);
    // A copy, because RemoveRune below changes the journey's own list during the loop.
    const RuneList spare = journey.unEquipedRunes;
    for (const auto& rune : spare) {
        Role* wearer = BestWearer(journey.roleList, *rune);
        // A wearer was found only if his score was above 0, which CalScore gives only when a slot
        // is free. The search for an empty slot therefore succeeds, and its result is written
        // without a check.
        if (wearer == nullptr) continue;
        *std::ranges::find(wearer->roleStatus.runeArray, std::shared_ptr<Rune>()) = rune;
        journey.RemoveRune(rune);
    }
    // A hero may have lost a rune to another.
    if (!keepWorn) FitHPToMax(journey);
}

int CalScore(const Role& role, const Rune& rune) {
    // This 0 is what keeps BestWearer from choosing a hero without room. It also covers a hero
    // with no slots at all, where both sides are 0.
    if (role.roleStatus.CountWornRunes() == std::ssize(role.roleStatus.runeArray)) return 0;
    return EffectScore(role, rune) + PropertyScore(role, rune);
}

}  // namespace quorvane::RuneDistribution
