/*
 * Checks the numbers a role derives from other things: its hero and level, the runes it wears, and
 * the power an enemy is meant to have. The role tests draw their heroes from the account fixture,
 * while FitPowerTest builds a bare RoleStatus and needs no account. Properties are stored as
 * floats and read as whole numbers, so the expected values depend on where the fraction is cut
 * off.
 */
#include "gamedata/role.h"

#include <limits>

#include "account_fixture.h"
#include "gamedata/role_service.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using RoleTest = AccountTest;

TEST_F(RoleTest, StartsAtItsHerosValuesAndGrowsByATenthALevel) {
    const auto fresh = RoleService::CreateRoleByName("铁戟", 1);
    EXPECT_EQ(fresh->roleStatus.GetProperties(), Hero("铁戟").GetFinalProperties());
    EXPECT_EQ(fresh->roleStatus.runeArray, RuneList(3));
    EXPECT_EQ(fresh->roleStatus.curEnergy, 0) << "anger starts empty";
    EXPECT_EQ(fresh->skillLeft, 0);

    const auto grown = RoleService::CreateRoleByName("澄星", 5);
    EXPECT_EQ(grown->roleStatus.GetLevel(), 5);
    // One skill point comes with each level after the first, so level 5 gives 4 and the level 1
    // role above has none.
    EXPECT_EQ(grown->skillLeft, 4);
    EXPECT_EQ(grown->roleStatus.GetMag(), 47);
    EXPECT_EQ(grown->roleStatus.GetMgr(), 10) << "resistances do not grow";
    EXPECT_EQ(grown->roleStatus.curHP, 238);
    EXPECT_EQ(grown->roleStatus.curEnergy, 100);

    // A hero that the account does not have is refused with an exception, not with a null role.
    EXPECT_THROW(RoleService::CreateRoleByName("赤霄", 1), std::out_of_range);
}

// A role gets its own copies of the hero's skills. What one role learns must reach neither the
// hero nor the next role made from it, and IsGameSkill tells the copy from the original.
TEST_F(RoleTest, WhatItLearnsStaysWithIt) {
    const auto pupil = RoleService::CreateRoleByName("铁戟", 1);
    ActiveSkill& skill = *pupil->rsp.activeSkillList[0];
    skill.AddSkillEnhancement(skill.GetAllowedSkillEnhancements()[0]);

    const auto next = RoleService::CreateRoleByName("铁戟", 1);
    EXPECT_TRUE(next->rsp.activeSkillList[0]->GetLearnedSkillEnhancementIndexes().empty());
    EXPECT_FALSE(skill.IsGameSkill());
    EXPECT_TRUE(Hero("铁戟").fsp.activeSkillList[0]->IsGameSkill());
}

TEST_F(RoleTest, RunesAddToTheTruncatedProperties) {
    RoleStatus status;
    status.roleProperty.str = 20.9f;
    status.roleProperty.maxHP = 100.0f;
    status.runeArray = {MakeRune(2, {"BaiHu"}, {200005, 600015}), nullptr,
                        MakeRune(2, {"BaiHu"}, {200007, 3})};
    // The fraction goes before the runes are added: 20.9 becomes 20, and 5 and 7 make it 32. A
    // bonus is its kind times 100000 plus the amount, so 600015 adds 15 to maxHP and a plain 3
    // adds 3 to def. The empty slot is skipped.
    EXPECT_EQ(status.GetProperties(), (Properties<int>{.str = 32, .def = 3, .maxHP = 115}));

    status.AddMaxHP(10);
    status.AddMag(4);
    EXPECT_EQ(status.GetProperties(), (Properties<int>{.str = 32, .mag = 4, .def = 3, .maxHP = 125}));
    // AddMaxHP raises the current hit points by the same amount, here from 0 to 10.
    EXPECT_EQ(status.curHP, 10);
}

TEST_F(RoleTest, RuneSetsGoByCountAndProfession) {
    RoleStatus status;
    // Repeats inside one rune count too. MengHu occurs four times and reaches tier 2, BaiHu and
    // XuanWu occur twice for tier 1, and the single PiXiu gives nothing.
    status.runeArray = {MakeRune(5, {"PiXiu", "BaiHu", "MengHu"}),
                        MakeRune(5, {"MengHu", "MengHu", "XuanWu"}),
                        MakeRune(5, {"XuanWu", "MengHu", "BaiHu"})};
    const auto setsOf = [&](Profession profession) {
        std::vector<std::string> sets;
        for (const auto& skill : status.GetRuneSkills(profession)) {
            sets.push_back(skill->GetSkillName());
        }
        return sets;
    };
    EXPECT_THAT(setsOf(Profession::Warrier), ElementsAre("猛虎[2]", "白虎[1]", "玄武[1]"));
    EXPECT_THAT(setsOf(Profession::Mage), ElementsAre("白虎[1]", "玄武[1]"));
}

/// An enemy that grows by 3 strength, 2.5 speed and 20 hit points a step.
RoleStatus Fitted(double power, int journeyLevel, float strength = 30, float hitPoints = 200,
                  float score = 1) {
    RoleStatus status(0, RoleProperty(strength, 0, 0, 25, 4, 6, hitPoints, score, 1), EnergyType::Anger);
    status.roleProperty.FitPower(power, status, journeyLevel);
    return status;
}

TEST(FitPowerTest, TakesTheFewestStepsThatReachTheTarget) {
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        RoleStatus enemy;
        int speed;
        int hitPoints;
    } cases[] = {
        {"a small share", Fitted(5000, 1), 22, 160},
        {"a large share", Fitted(5e6, 1), 225, 4600},
        {"a higher difficulty lowers only the defence", Fitted(5e6, 3), 225, 3900},
        {"strong skills count against it", Fitted(2e7, 1, 30, 200, 4), 225, 4600},
        {"next to no power", Fitted(1, 1), 2, 20},
        {"no power", Fitted(0, 1), 2, 20},
        {"endless power", Fitted(kEndless, 1), 2, 20},
        {"no offence to scale", Fitted(5000, 1, 0), 2, 20},
        {"no defence to scale", Fitted(5000, 1, 30, 0), 2, 0},
        {"no skill score", Fitted(5000, 1, 30, 200, 0), 2, 20},
    };
    for (const auto& [what, enemy, speed, hitPoints] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(enemy.GetSpd(), speed);
        EXPECT_EQ(enemy.GetMaxHP(), hitPoints);
        EXPECT_EQ(enemy.curHP, hitPoints);
        EXPECT_EQ(enemy.GetDef(), 4);
    }
    // 1e60 is far above the largest float, about 3.4e38, so a loop waiting for a float to reach it
    // would not finish.
    EXPECT_GT(Fitted(1e60, 1).curHP, 0) << "a power beyond a float's reach still ends";
}

}  // namespace
}  // namespace quorvane
