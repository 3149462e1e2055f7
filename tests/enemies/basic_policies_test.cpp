/*
 * Checks how each basic policy picks a skill, a target and a path, one enemy turn at a time. A
 * test places heroes and enemies, ranks the heroes by threat where that matters, and plays a turn.
 * Play reports what was cast, at whom and after how many steps, and Casts compares it. The state
 * carries over from one turn to the next, so the order of the Play calls in a test is part of what
 * it checks. Units have 1000 health unless a test says otherwise.
 */
#include "enemies/ai/basic_policies.h"

#include "enemies/decision_fixture.h"
#include "skills/active/enemy_area_skills.h"
#include "skills/active/enemy_strike_skills.h"
#include "skills/active/enemy_summon_skills.h"
#include "skills/active/mage_skills.h"
#include "skills/active/priest_skills.h"
#include "skills/active/warrior_skills.h"

namespace quorvane {
namespace {

/// An enemy with these skills, decided for by `Policy`.
template <class Policy, class... Skills>
Fighter Foe(Fighter fighter) {
    // Skills and policy of the given fighter are replaced, and each call makes its own, so no two
    // enemies share a decision object.
    fighter.skills = MakeSkills<Skills...>();
    fighter.ai = std::make_shared<Policy>();
    return fighter;
}

Fighter Brawler(Fighter fighter) { return Foe<OnlyOneNormalSkillEnemy, NormalAttack>(std::move(fighter)); }

using ChooserTest = DecisionTest;

TEST_F(ChooserTest, WalksToTheGreatestThreatPastANearerHero) {
    Begin({{.at = {2, 2}}, {.at = {3, 6}}}, {Brawler({.at = {2, 6}})});
    // The heroes are ranked in their order, with the first as the greatest threat.
    RankHeroesFor(enemies[0]);
    // Three steps lead from {2, 6} to {2, 3}, right beside the target, past the hero at {3, 6}.
    EXPECT_THAT(Play(enemies[0]), Casts("NormalAttack", heroes[0], 3));
    EXPECT_EQ(heroes[0]->status.curHP, 900);
    EXPECT_THAT(Play(enemies[0]), Casts("NormalAttack", heroes[0])) << "the old path is not walked again";
}

TEST_F(ChooserTest, TakesALesserThreatWhenOnlyThatIsInReach) {
    // The first hero stands one cell too far for the walk. The second, in front of him, can be
    // reached in three steps.
    Begin({{.at = {2, 1}}, {.at = {2, 2}}}, {Brawler({.at = {2, 6}})});
    RankHeroesFor(enemies[0]);
    EXPECT_THAT(Play(enemies[0]), Casts("NormalAttack", heroes[1], 3));
}

TEST_F(ChooserTest, ApproachesTheGreatestThreatThatHasAPathAndHealsWhileWaiting) {
    // The first hero is walled into its corner, and the third is the nearest.
    Begin({{.at = {0, 0}}, {.at = {4, 0}}, {.at = {0, 2}}},
          {Brawler({.at = {2, 6}, .hp = 500, .mov = 2}), {.at = {1, 0}}, {.at = {0, 1}}});
    RankHeroesFor(enemies[0]);
    // Two steps are all it may move, and no hero is in reach after them. Waiting then heals 100, a
    // tenth of its health.
    EXPECT_THAT(Play(enemies[0]), Casts("Wait", enemies[0], 2));
    EXPECT_EQ(Distance(enemies[0], heroes[1]), 4);
    // The nearest hero would be easier to approach, so this distance shows that threat decides and
    // not nearness.
    EXPECT_GT(Distance(enemies[0], heroes[2]), 2);
    EXPECT_EQ(enemies[0]->status.curHP, 600);
}

TEST_F(ChooserTest, WaitsInPlaceWithoutMovesACastableSkillOrAThreat) {
    Begin({{.at = {2, 2}}},
          {Brawler({.at = {0, 6}, .mov = 0}),
           Foe<OnlyOneNormalSkillEnemy, CurseOfPain>({.at = {2, 6}, .energy = 0}), Brawler({.at = {2, 3}})});
    EXPECT_THAT(Play(enemies[0]), Casts("Wait", enemies[0]));
    EXPECT_THAT(Play(enemies[1]), Casts("Wait", enemies[1]));
    // The third enemy already stands beside the hero, so the missing threat alone keeps it from
    // attacking.
    ThreatService::GetInstance().RemoveCharacter(heroes[0]->id);
    EXPECT_THAT(Play(enemies[2]), Casts("Wait", enemies[2]));
}

TEST_F(ChooserTest, WaitsWhenTheTargetFallsDuringTheWalk) {
    Begin({{.at = {2, 2}}, {.at = {0, 0}}}, {Brawler({.at = {2, 6}, .hp = 500})});
    enemies[0]->TurnToActive();
    // The target is chosen as the turn begins, before the walk has ended. His death in between
    // must turn the attack into a wait, which heals and ends the turn once.
    ASSERT_EQ(enemies[0]->aimId, heroes[0]->id);
    heroes[0]->status.curHP = 0;
    Settle();
    EXPECT_EQ(enemies[0]->status.curHP, 600);
    EXPECT_EQ(TakeNextTurns(), 1);
}

using BasicPolicyTest = DecisionTest;

TEST_F(BasicPolicyTest, UnitsWhoseSkillsDoNotFitStayOut) {
    // The first enemy fits its policy and is the one that remains. Each of the other five has a
    // skill too many or lacks one its policy needs, and logs one error.
    Begin({{.at = {2, 0}}},
          {Brawler({.at = {0, 5}}), Foe<OnlyOneNormalSkillEnemy, NormalAttack, Orbz>({.at = {0, 6}}),
           Foe<SkillNeedNotChooseAim, NormalAttack, Orbz>({.at = {1, 6}}),
           Foe<BasicHealer, NormalAttack, Orbz>({.at = {2, 6}}),
           Foe<BasicSummoner, NormalAttack>({.at = {3, 6}}),
           Foe<OneSkillWithCondition, NormalAttack>({.at = {4, 6}})});
    EXPECT_EQ(enemies.size(), 1u);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(5, "创建敌人失败"));
}

TEST_F(BasicPolicyTest, AnUntargetedSkillIsCastWheneverItIsReady) {
    Begin({{.at = {2, 3}}}, {Foe<SkillNeedNotChooseAim, Orbz, MagicBlast>({.at = {2, 6}})});
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Play(enemies[0]), Casts("Orbz", heroes[0]));
        // The blast has no target, so the caster is reported as its own aim. It is not ready on
        // the first turn of a round, and Orbz fills the gap.
        EXPECT_THAT(Play(enemies[0]), Casts("MagicBlast", enemies[0]));
    }
}

TEST_F(BasicPolicyTest, ACurserCursesEachHeroOnceAndThenAttacks) {
    Begin({{.at = {2, 3}}, {.at = {2, 4}}}, {Foe<OneSkillWithCondition, Orbz, CurseOfPain>({.at = {2, 6}})});
    RankHeroesFor(enemies[0]);
    // The second hero is nearer, but the curse follows the threat. Once both are cursed, the
    // attack returns to the first hero.
    EXPECT_THAT(Play(enemies[0]), Casts("CurseOfPain", heroes[0]));
    EXPECT_THAT(Play(enemies[0]), Casts("CurseOfPain", heroes[1]));
    EXPECT_THAT(Play(enemies[0]), Casts("Orbz", heroes[0]));
}

TEST_F(BasicPolicyTest, APriestStrengthensItsFightersNearestFirst) {
    Begin(
        {{.at = {2, 3}}},
        {Foe<OneSkillWithCondition, Orbz, UnrivaledPower>({.at = {2, 6}, .mainProperty = MainProperty::MAG}),
         {.at = {0, 6}},
         {.at = {3, 6}}});
    // The fighter at {3, 6} is next to the priest and comes before the one at {0, 6}. With both
    // strengthened the priest attacks and does not strengthen itself.
    EXPECT_THAT(Play(enemies[0]), Casts("UnrivaledPower", enemies[2]));
    EXPECT_THAT(Play(enemies[0]), Casts("UnrivaledPower", enemies[1]));
    EXPECT_THAT(Play(enemies[0]), Casts("Orbz", heroes[0]));
}

TEST_F(BasicPolicyTest, ASummonerSummonsBesideItselfOnlyWhileThereIsRoom) {
    // Of the corner's two neighbours one is free.
    Begin({{.at = {0, 5}}}, {Foe<BasicSummoner, SummonGhoul, Orbz>({.at = {0, 6}})});
    EXPECT_EQ(Play(enemies[0]).skill, "SummonGhoul");
    // The hero holds {0, 5}, so {1, 6} is the one free neighbour. The ghoul fills it, and the next
    // turn has to be an attack.
    const CharacterPtr ghoul = BattleDataHolder::GetActiveCharacterByPos({1, 6});
    ASSERT_TRUE(ghoul);
    EXPECT_THAT(Play(enemies[0]), Casts("Orbz", heroes[0]));
    // The summoned ghoul decides for itself and goes for the hero.
    EXPECT_EQ(Play(ghoul).aimId, heroes[0]->id);
}

TEST_F(BasicPolicyTest, AHealerTendsTheWorstHurtAtHalfHealthOrLess) {
    Begin({{.at = {2, 3}}}, {Foe<BasicHealer, Orbz, Heal>({.at = {2, 6}, .hp = 500, .hel = 600}),
                             {.at = {0, 6}, .hp = 200},
                             {.at = {1, 6}, .maxHP = 1500, .hp = 300},
                             {.at = {3, 6}, .hp = 501}});
    // 200 of 1000 and 300 of 1500 are both a fifth, and 300 is more. The healer itself, at exactly
    // half, comes last.
    EXPECT_THAT(Play(enemies[0]), Casts("Heal", enemies[2])) << "of two at a fifth, the one with more left";
    EXPECT_THAT(Play(enemies[0]), Casts("Heal", enemies[1]));
    EXPECT_THAT(Play(enemies[0]), Casts("Heal", enemies[0]));
    // The unit with 501 of 1000 is just above half and is not tended. All others have been lifted
    // above half by now.
    EXPECT_THAT(Play(enemies[0]), Casts("Orbz", heroes[0]));
}

TEST_F(BasicPolicyTest, AHealerOutOfReachAttacksIfItCanAndElseWalksToTheWounded) {
    Begin({{.at = {0, 4}}},
          {Foe<BasicHealer, NormalAttack, Heal>({.at = {1, 4}, .mov = 1}), {.at = {4, 0}, .hp = 100}});
    const CharacterPtr& healer = enemies[0];
    EXPECT_THAT(Play(healer), Casts("NormalAttack", heroes[0]));

    heroes[0]->JumpTo({4, 6});
    // With the hero gone, one step shortens the way from 5 to 4, still too far for a heal. The
    // next turn's step brings the wounded into range, and the heal follows in the same turn.
    EXPECT_THAT(Play(healer), Casts("Wait", healer, 1));
    EXPECT_EQ(Distance(healer, enemies[1]), 4);
    EXPECT_THAT(Play(healer), Casts("Heal", enemies[1], 1));
}

}  // namespace
}  // namespace quorvane
