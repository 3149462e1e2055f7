/// Passives as the player meets them: their texts, and what they do as battles, turns and lives begin and
/// end.
#include <gmock/gmock.h>

#include "battle/battle_process_service.h"
#include "battle/threat_service.h"
#include "skills/active/warrior_skills.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/passive_skill_manager.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

// The result keeps the order of the list, so a matcher can name units by their place in heroes or
// enemies.
std::vector<int> HitPoints(const CharacterList& units) {
    std::vector<int> points;
    for (const CharacterPtr& unit : units) points.push_back(unit->status.curHP);
    return points;
}

class PassiveEffects : public BattleTest {
protected:
    // Hit points are set to 0 directly, so these deaths have no attacker. Settle runs once, after
    // the loop, so units given in one call fall together.
    void Kill(const CharacterList& units) {
        for (const CharacterPtr& unit : units) unit->status.curHP = 0;
        Settle();
    }

    /// The damage of one plain attack of 100 strength, before passives and buffs.
    static int Strike(const CharacterPtr& attacker, const CharacterPtr& aim) {
        // The result is the difference in hit points alone, so whatever a shield absorbs is not
        // counted in it.
        const int before = aim->status.curHP;
        Cast<NormalAttack>(attacker, aim);
        return before - aim->status.curHP;
    }
};

TEST(PassiveSkills, DescribeThemselvesByNameAndEffect) {
    // The texts must match to the character: the first has a full-width colon after the name, the
    // second an ASCII one.
    EXPECT_EQ(LongShoot().GetSkillDescription(), "远射：射手职业技能，额外造成攻击距离*10%的伤害");
    EXPECT_EQ(Revenge().GetSkillDescription(), "复仇:死亡时使队友继承对击杀者的仇恨");
}

TEST(PassiveSkills, WhateverTrainingTeachesComesBackFromItsStoredName) {
    using enum Profession;
    // The number beside each profession is the exact size of its list, so teaching a profession
    // one more passive means raising it here. Other has nothing to learn, and its inner loop does
    // not run.
    const std::pair<Profession, size_t> kTables[] = {{Tank, 10}, {Warrier, 12}, {Archer, 10},
                                                     {Mage, 10}, {Priest, 9},   {Other, 0}};
    for (const auto& [profession, size] : kTables) {
        Role role;
        role.profession = profession;
        const PassiveSkillList& trainable = PassiveSkillManager::GetPassiveSkillsCanTrained(role);
        EXPECT_EQ(trainable.size(), size);
        for (const auto& passive : trainable) {
            // The class name is the stored form of a passive. A new object made from it must carry
            // the same description as the one it was taken from. The check for null has to be an
            // ASSERT, because the lines after it dereference the result.
            const auto loaded = PassiveSkillManager::CreateByClassName(passive->GetClassName());
            ASSERT_TRUE(loaded) << passive->GetSkillName();
            EXPECT_EQ(loaded->GetSkillDescription(), passive->GetSkillDescription());
            EXPECT_FALSE(loaded->IsCarrierSkill());
        }
    }
    // A rune's class name and an empty name both give null, so callers have to test the result
    // before using it.
    EXPECT_FALSE(PassiveSkillManager::CreateByClassName("RuneSkillBaiHu"));
    EXPECT_FALSE(PassiveSkillManager::CreateByClassName(""));
}

// From 10, 90 is missing to 100, and 30% of that is 27, which makes 37. Critical damage goes from
// 150 to 250 instead. Each of the three passives moves one value and leaves the other two as they
// were.
TEST_F(PassiveEffects, ChancesRiseAtTheStartByAShareOfWhatIsMissingAndStay) {
    Begin({{.at = {0, 0}, .dod = 10, .cri = 10, .passives = MakePassives<AgileDodge>()},
           {.at = {1, 0}, .dod = 10, .cri = 10, .passives = MakePassives<CriticalFocus>()},
           {.at = {2, 0}, .dod = 10, .cri = 10, .passives = MakePassives<CriticalAscension>()}},
          {{.at = {0, 6}}});
    // Five turns are played before reading, so a gain repeated on each turn would show up as a
    // higher number than the single one expected.
    const auto afterFiveTurns = [this](const CharacterPtr& unit) {
        for (int turn = 0; turn < 5; ++turn) PlayTurnOf(unit);
        return std::array{unit->status.GetDod(), unit->status.GetCri(), unit->status.GetCdb()};
    };
    EXPECT_THAT(afterFiveTurns(heroes[0]), ElementsAre(37, 10, 150));
    EXPECT_THAT(afterFiveTurns(heroes[1]), ElementsAre(10, 37, 150));
    EXPECT_THAT(afterFiveTurns(heroes[2]), ElementsAre(10, 10, 250));
}

TEST_F(PassiveEffects, ThreatContainHalvesTheThreatOfAHit) {
    Begin({{.at = {2, 2}, .str = 41, .passives = MakePassives<ThreatContain>()}}, {{.at = {2, 3}}});
    Strike(heroes[0], enemies[0]);
    // The hit deals 41, and half of it, 20.5, is kept as 20. The unit that holds the grudge is the
    // first argument, the one it is directed at the second.
    EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(enemies[0]->id, heroes[0]->id), 20);
}

TEST_F(PassiveEffects, TheAuraBurnsEveryOpponentEvenInALostTurnWhichBringsNoGrowth) {
    Begin({{.at = {0, 0}}, {.at = {4, 2}, .mgr = 10}},
          {{.at = {2, 6}, .passives = MakePassives<SearingAura, DamageGrowing>()}, {.at = {0, 6}}});
    const CharacterPtr holder = enemies[0];

    // The buff costs the holder its first turn. The aura still burns for 100, and for 73.7 rounded
    // up to 74 against a resistance of 10. The second turn burns for the same amounts, which shows
    // that the lost turn added no growth.
    holder->status.AddBuff(std::make_shared<BuffFlame>());
    PlayTurnOf(holder);
    EXPECT_THAT(HitPoints(heroes), ElementsAre(900, 926));
    PlayTurnOf(holder);
    EXPECT_THAT(HitPoints(heroes), ElementsAre(800, 852));
    // One action has ended so far: 2% more, of which a resistance of 10 leaves 75.2.
    PlayTurnOf(holder);
    EXPECT_THAT(HitPoints(heroes), ElementsAre(698, 776));

    EXPECT_THAT(HitPoints(enemies), ElementsAre(1000, 1000));
    // Three turns were played and three are counted, so the burns add none of their own.
    EXPECT_EQ(TakeNextTurns(), 3);
}

TEST_F(PassiveEffects, AbsorptionTakesATenthFromEachOpponentShieldFirstAndHealsByAllOfIt) {
    Begin({{.at = {0, 0}, .hp = 559, .mgr = 50},
           {.at = {1, 0}, .hp = 300, .shield = 20},
           {.at = {2, 0}, .hp = 9}},
          {{.at = {2, 6}, .hp = 100, .passives = MakePassives<EnergyAbsorption>()}, {.at = {0, 6}}});
    PlayTurnOf(enemies[0]);
    // A tenth of 559 is cut to 55 in spite of the resistance of 50. A tenth of 300 is 30, of which
    // the shield pays 20 and the hit points 10. A tenth of 9 comes to 0.
    EXPECT_THAT(HitPoints(heroes), ElementsAre(504, 290, 9));
    EXPECT_EQ(heroes[1]->status.curShield, 0);
    // The heal is 55 + 30 = 85, including the 20 that came out of the shield.
    EXPECT_THAT(HitPoints(enemies), ElementsAre(185, 1000));
}

TEST_F(PassiveEffects, RetaliationAddsUpItsWoundsForOneAction) {
    Begin({{.at = {2, 2}, .str = 30}}, {{.at = {2, 3}, .passives = MakePassives<RetaliationStrike>()}});
    // Two wounds of 30 add 60 to the usual 100. The first blow back uses the bonus up, so the
    // second is at 100 again.
    Strike(heroes[0], enemies[0]);
    Strike(heroes[0], enemies[0]);
    EXPECT_EQ(Strike(enemies[0], heroes[0]), 160);
    EXPECT_EQ(Strike(enemies[0], heroes[0]), 100);
}

TEST_F(PassiveEffects, EachFallenComradeAddsTheSurvivorsWholeDamageAgain) {
    // The passive sits on the units that fall, while the striking survivor has none itself.
    const PassiveSkillList united = MakePassives<UnitedAgainstCommonEnemy>();
    Begin({{.at = {2, 2}}},
          {{.at = {2, 3}}, {.at = {0, 6}, .passives = united}, {.at = {4, 6}, .passives = united}});
    Kill({enemies[1]});
    EXPECT_EQ(Strike(enemies[0], heroes[0]), 200);
    Kill({enemies[2]});
    // The bonuses add up, 100 + 100 + 100, and do not double each other to 400. The last check
    // shows that the survivor takes no more damage than before.
    EXPECT_EQ(Strike(enemies[0], heroes[0]), 300);
    EXPECT_EQ(Strike(heroes[0], enemies[0]), 100);
}

TEST_F(PassiveEffects, AnExplosionHitsEveryOpponentForTwiceTheMagicAndNobodyAnswersIt) {
    Begin({{.at = {0, 0}, .passives = MakePassives<ThornArmor>()}, {.at = {4, 0}, .mgr = 10}},
          {{.at = {2, 6}, .mag = 50, .passives = MakePassives<SelfExplosion>()}, {.at = {1, 6}}});
    Kill({enemies[0]});
    // Twice the magic of 50 is 100, and a resistance of 10 leaves 73.7 of it, rounded up to 74.
    EXPECT_THAT(HitPoints(heroes), ElementsAre(900, 926));
    // The thorns of the first hero do not answer: the dead holder stays at 0 and its neighbour is
    // unhurt.
    EXPECT_THAT(HitPoints(enemies), ElementsAre(0, 1000));
    EXPECT_EQ(TakeNextTurns(), 0);
}

TEST_F(PassiveEffects, TheLastShadowsFallDoublesWhatItsLordTakesForThreeTurns) {
    const PassiveSkillList shadow = MakePassives<Shadow>();
    Begin({{.at = {2, 2}}}, {{.at = {2, 3}, .passives = MakePassives<ShadowLord>()},
                             {.at = {0, 6}, .passives = shadow},
                             {.at = {1, 6}, .passives = shadow},
                             {.at = {2, 6}, .passives = shadow}});
    const CharacterPtr lord = enemies[0];
    Kill({enemies[1]});
    // Two shadows still stand, so the lord takes the normal damage.
    EXPECT_EQ(Strike(heroes[0], lord), 100);

    Kill({enemies[2], enemies[3]});
    // The strike comes before the lord's turn in each round, so three of its turns must pass
    // before the fourth strike is back at 100. Two shadows falling together still only double the
    // damage.
    for (const int damage : {200, 200, 200, 100}) {
        EXPECT_EQ(Strike(heroes[0], lord), damage);
        PlayTurnOf(lord);
    }
}

TEST_F(PassiveEffects, AUnitSplitsForTwoGenerationsAndThenStaysDown) {
    Begin({{.at = {0, 0}}}, {{.at = {2, 6}, .maxHP = 200, .str = 90, .passives = MakePassives<Division>()}});
    // Each split has half the hit points and two thirds of the strength of the unit it came from:
    // 200 and 90, then 100 and 60, then 50 and 40.
    const struct {
        size_t count;
        int hp;
        int str;
    } kGenerations[] = {{2, 100, 60}, {4, 50, 40}};
    for (const auto& generation : kGenerations) {
        // The whole generation falls at once, and the list is fetched again afterwards because the
        // splits are new units.
        Kill(BattleDataHolder::GetAllActiveEnemys());
        const CharacterList splits = BattleDataHolder::GetAllActiveEnemys();
        EXPECT_EQ(splits.size(), generation.count);
        for (const CharacterPtr& split : splits) {
            EXPECT_EQ(split->status.curHP, generation.hp);
            EXPECT_EQ(split->status.GetStr(), generation.str);
            EXPECT_GE(BattleProcessService::GetInstance().GetDelayValue(split->id), 0);
        }
    }
    // The third death leaves no splits, and none of these deaths has asked for a next turn.
    Kill(BattleDataHolder::GetAllActiveEnemys());
    EXPECT_THAT(BattleDataHolder::GetAllActiveEnemys(), testing::IsEmpty());
    EXPECT_EQ(TakeNextTurns(), 0);
}

TEST_F(PassiveEffects, OneFreeCellTakesOneSplit) {
    Begin({{.at = {0, 0}}}, {{.at = {2, 6}, .name = "裂魂者", .passives = MakePassives<Division>()}});
    const std::vector<Cell> free = BattleDataHolder::GetFreePos();
    // The list was copied before the field fills up, and starting at 1 keeps free[0] as the one
    // open cell.
    for (size_t i = 1; i < free.size(); ++i) BringIntoBattle(MakeEnemy({}), free[i]);
    Kill({enemies[0]});
    // The holder's own cell is left empty and its single split, known by the name it inherits,
    // stands in the cell that was open.
    EXPECT_THAT(BattleDataHolder::GetFreePos(), ElementsAre(Cell{2, 6}));
    EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos(free[0])->characterName, "裂魂者");
}

}  // namespace
}  // namespace quorvane
