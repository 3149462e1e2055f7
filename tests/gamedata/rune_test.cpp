/*
 * Checks random runes against tables of what each quality allows, then upgrades, prices and the
 * sets that effects grant. A bonus is one number, its kind times 100000 plus the amount, and the
 * tests take it apart by division and remainder. Because the draws are random, the tests repeat
 * them many times and look at the ranges that come out.
 */
#include "gamedata/rune.h"

#include <set>

#include "account_fixture.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {
namespace {

using RuneTest = AccountTest;

// Both tables are indexed by quality and need an entry for each value from 0 to Rune::kMaxQuality.
constexpr std::size_t kBonusCounts[] = {0, 1, 2, 2, 3, 3, 3};
constexpr std::size_t kEffectCounts[] = {1, 1, 1, 2, 2, 3, 4};
/// By kind, the least bonus at quality 1.
constexpr int kLeastBonus[] = {1, 1, 2, 2, 2, 2, 10};

TEST_F(RuneTest, NewRunesFillTheRangesOfTheirQuality) {
    for (int quality = 0; quality <= Rune::kMaxQuality; ++quality) {
        SCOPED_TRACE(quality);
        std::map<int, std::set<int>> valuesByKind;
        std::set<const RuneEffect*> effects;
        // The checks below want both ends of each range and all 15 effects to turn up, so far
        // fewer draws could fail by chance.
        for (int draw = 0; draw < 2000; ++draw) {
            const auto rune = Rune::GetNewRune(quality);
            ASSERT_EQ(rune->listProperty.size(), kBonusCounts[quality]);
            ASSERT_EQ(rune->runeEffects.size(), kEffectCounts[quality]);
            for (const int bonus : rune->listProperty) valuesByKind[bonus / 100000].insert(bonus % 100000);
            effects.insert(rune->runeEffects.back());
        }
        EXPECT_EQ(effects.size(), 15u);
        // Quality 0 carries no bonuses, so no kinds are collected for it.
        ASSERT_EQ(valuesByKind.size(), quality == 0 ? 0u : 7u);
        for (const auto& [kind, values] : valuesByKind) {
            // The amounts run from the least bonus times the quality to twice that. For kind 6 at
            // quality 3 this is 30 to 60.
            EXPECT_EQ(*values.begin(), kLeastBonus[kind] * quality);
            EXPECT_EQ(*values.rbegin(), 2 * kLeastBonus[kind] * quality);
        }
    }
}

TEST_F(RuneTest, AnUpgradeKeepsWhatTheRuneHadAndLeavesTheOldOneAlone) {
    for (int draw = 0; draw < 600; ++draw) {
        // The remainder stays below kMaxQuality, so the old rune has a quality above it to move up
        // to.
        const auto old = Rune::GetNewRune(draw % Rune::kMaxQuality);
        old->sold = true;
        // A copy by value, since `old` itself is what the upgrade might change.
        const Rune before = *old;
        const auto next = old->GetUpdatedRune();

        ASSERT_EQ(old->runeEffects, before.runeEffects);
        ASSERT_EQ(old->listProperty, before.listProperty);
        ASSERT_EQ(next->quality, before.quality + 1);
        ASSERT_FALSE(next->sold);
        ASSERT_EQ(next->listProperty.size(), kBonusCounts[next->quality]);
        ASSERT_EQ(next->runeEffects.size(), kEffectCounts[next->quality]);
        ASSERT_TRUE(
            std::equal(before.runeEffects.begin(), before.runeEffects.end(), next->runeEffects.begin()));
        for (std::size_t i = 0; i < before.listProperty.size(); ++i) {
            const int kind = before.listProperty[i] / 100000;
            // The two bounds also hold the kind in place, as it fills the upper digits. A 600015
            // that goes up to quality 2 must land between 600015 and 600040.
            ASSERT_GE(next->listProperty[i], before.listProperty[i]);
            ASSERT_LE(next->listProperty[i], kind * 100000 + 2 * kLeastBonus[kind] * next->quality);
        }
    }
}

TEST_F(RuneTest, ShowsItsBonusesAndPrices) {
    const auto rune = MakeRune(3, {"BaiHu"}, {600015, 100004});
    EXPECT_EQ(rune->GetPropertyDesc(0), "生命+15");
    EXPECT_EQ(rune->GetPropertyDesc(1), "魔抗+4");
    EXPECT_EQ(rune->GetPrice(RunePriceType::Sell), 10);
    EXPECT_EQ(rune->GetPrice(RunePriceType::Merge), 15);
    EXPECT_EQ(rune->GetPrice(RunePriceType::Update), 24);
    // The top quality cannot be raised and costs 0 to update. Qualities outside the range are
    // answered with a price of 0 or no sprite rather than an error.
    EXPECT_EQ(Rune{.quality = 6}.GetPrice(RunePriceType::Update), 0);
    EXPECT_EQ(Rune{.quality = 7}.GetPrice(RunePriceType::Sell), 0);
    EXPECT_FALSE(Rune{.quality = -1}.GetSprite());
}

TEST(RuneEffectTest, EveryKindIsFoundByNameAndGrantsItsOwnSetByTier) {
    // Indexed by how many times an effect is worn: half the count, rounded down, and at most 3.
    // Counts 0 and 1 give no skill at all, which is read as tier 0.
    constexpr int kTierByCount[] = {0, 0, 1, 1, 2, 2, 3, 3, 3};
    for (const RuneEffect& effect : RuneEffect::GetAllRuneEffects()) {
        SCOPED_TRACE(effect.className);
        EXPECT_EQ(RuneEffect::GetRuneEffectByType(effect.className), &effect);
        EXPECT_THAT(effect.GetRuneSkill(2)->GetSkillName(),
                    ::testing::StartsWith(std::string(effect.GetName())));
        for (int count = 0; count < std::ssize(kTierByCount); ++count) {
            const auto skill = effect.GetRuneSkill(count);
            EXPECT_EQ(skill ? skill->GetRuneLevel() : 0, kTierByCount[count]);
        }
    }
    EXPECT_EQ(RuneEffect::GetRuneEffectByType("RuneEffect"), nullptr);
}

}  // namespace
}  // namespace quorvane
