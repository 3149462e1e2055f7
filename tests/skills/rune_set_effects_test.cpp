/// Rune sets from the slots they are worn in to the effects that unfold over several turns.
#include <gmock/gmock.h>

#include "battle/threat_service.h"
#include "skills/active/warrior_skills.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/passive_skill_manager.h"
#include "skills/passives/rune_skills.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using RuneSetEffects = BattleTest;

// Builds a new passive on each call, so no two fighters in a test share a rune skill object.
template <class Set>
PassiveSkillList Tier(int tier) {
    return {std::make_shared<Set>(tier)};
}

// The runes go straight into the role's status, which MakeHero has already filled in, and this is
// done before Begin puts the role on the board. Each pass of the loop makes a separate Rune
// object, so six runes of one effect count as six worn pieces.
void Wear(Role& role, std::string_view effect, int count) {
    const Rune rune{.runeEffects = {RuneEffect::GetRuneEffectByType(effect)}};
    for (int i = 0; i < count; ++i) role.roleStatus.runeArray.push_back(std::make_shared<Rune>(rune));
}

std::vector<std::string> NamesOf(const PassiveSkillList& passives) {
    std::vector<std::string> names;
    for (const auto& passive : passives) names.push_back(passive->GetSkillName());
    return names;
}

TEST(RuneSkills, DescribeTheirTierAndThoseBelowIt) {
    EXPECT_EQ(RuneSkillBaiHu(1).GetSkillDescription(), "白虎[1]：造成的治疗效果增加20%");
    EXPECT_EQ(RuneSkillZhuQue(3).GetSkillDescription(), "朱雀[3]：减少45%的技能延时");
    EXPECT_EQ(RuneSkillJuXiang(2).GetSkillDescription(), "巨象[2]：受到的伤害降低24%，造成的仇恨增加50%");
    EXPECT_EQ(RuneSkillPiXiu(1).GetSkillDescription(), "貔貅[1]：增加获得的金币15%，貔貅的效果不能叠加");
}

TEST_F(RuneSetEffects, WornSetsFightForTheirProfessionAndPassToASummonWithoutTheCarrier) {
    // Four QingLong runes show up as tier 2 in the summon's list, while the single XuanWu rune
    // gives no entry. FullOfEnergy and the MengHu set are not handed on either. A plain hit of the
    // default 100 power would leave 900 hit points, so 850 shows that the worn sets count in the
    // attack.
    const auto mage = MakeHero({.at = {2, 2},
                                .profession = Profession::Mage,
                                .energy = 0,
                                .passives = MakePassives<FullOfEnergy, ThreatContain>()});
    Wear(*mage, "RuneEffectMengHu", 6);
    Wear(*mage, "RuneEffectQingLong", 4);
    Wear(*mage, "RuneEffectXuanWu", 1);
    Begin(RoleList{mage}, RoleList{MakeEnemy({.at = {2, 3}})});

    Cast<NormalAttack>(heroes[0], enemies[0]);
    EXPECT_EQ(enemies[0]->status.curHP, 850);
    EXPECT_THAT(NamesOf(PassiveSkillManager::CopyPassiveSkillListFromSummoner(heroes[0]->id)),
                ElementsAre(ThreatContain().GetSkillName(), "青龙[2]"));
    // The role keeps only the two passives it was given; skills that come from worn sets are not
    // written back to it.
    EXPECT_EQ(mage->rsp.passiveSkillList.size(), 2u);
}

TEST_F(RuneSetEffects, ThreatChangesFromTheSecondTier) {
    Begin({{.at = {0, 0}, .passives = Tier<RuneSkillJuXiang>(1)},
           {.at = {1, 0}, .passives = Tier<RuneSkillJuXiang>(2)},
           {.at = {2, 0}, .passives = Tier<RuneSkillChanChu>(1)},
           {.at = {3, 0}, .passives = Tier<RuneSkillChanChu>(2)}},
          {{.at = {2, 6}}});
    std::vector<int> threats;
    // Threat is kept per pair of enemy and hero, so four heroes can hit the same enemy without
    // mixing their values. A hit of 100 gives 100 threat; tier 2 of JuXiang raises that to 150 and
    // tier 2 of ChanChu halves it to 50.
    for (const CharacterPtr& hero : heroes) {
        Cast<NormalAttack>(hero, enemies[0]);
        threats.push_back(ThreatService::GetInstance().GetThreatValue(enemies[0]->id, hero->id));
    }
    EXPECT_THAT(threats, ElementsAre(100, 150, 100, 50));
}

TEST_F(RuneSetEffects, TheSabreToothGivesChanceThenCriticalDamageThenAFiveTurnBleed) {
    Begin({{.at = {0, 0}, .cri = 10, .passives = Tier<RuneSkillJianChiHu>(1)},
           {.at = {1, 0}, .str = 40, .cri = 100, .passives = Tier<RuneSkillJianChiHu>(2)},
           {.at = {2, 0}, .str = 40, .cri = 100, .passives = Tier<RuneSkillJianChiHu>(3)}},
          {{.at = {0, 6}}, {.at = {1, 6}}});
    EXPECT_EQ(heroes[0]->status.GetCri(), 28);
    EXPECT_EQ(heroes[0]->status.GetCdb(), 150);

    Cast<NormalAttack>(heroes[1], enemies[0]);
    PlayTurnOf(enemies[0]);
    // Tier 2 brings critical damage to 250%, so 40 power takes 100 hit points. The enemy's own
    // turn then costs it nothing, which shows that there is no bleed yet.
    EXPECT_EQ(enemies[0]->status.curHP, 900);

    Cast<NormalAttack>(heroes[2], enemies[1]);
    // The blow leaves 900, five turns take 20 each, and the repeated 800 proves that the sixth
    // turn no longer bleeds. The bleed also counts as threat for the hero: 100 from the blow and 5
    // * 20 from the bleed make 200.
    for (const int hp : {880, 860, 840, 820, 800, 800}) {
        PlayTurnOf(enemies[1]);
        EXPECT_EQ(enemies[1]->status.curHP, hp);
    }
    EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(enemies[1]->id, heroes[2]->id), 200);
}

TEST_F(RuneSetEffects, EveryThirdTigerBlowFromBehindCostsTheVictimATurn) {
    Begin({{.at = {2, 2}, .str = 10, .passives = Tier<RuneSkillMengHu>(3)}}, {{.at = {2, 3}}});
    const CharacterPtr victim = enemies[0];
    std::vector<bool> acts;
    for (int blow = 0; blow < 6; ++blow) {
        // Turned up, the victim has its back to the hero one cell below. The direction is set
        // again before each blow, so the count does not depend on where the victim faces after its
        // turn.
        victim->curDir = Direction::Up;
        Cast<NormalAttack>(heroes[0], victim);
        victim->TurnToActive();
        acts.push_back(victim->IsActing());
        // A victim that lost its turn is not acting and has nothing to end, so only an acting one
        // passes.
        if (victim->IsActing()) Pass(victim);
    }
    EXPECT_THAT(acts, ElementsAre(true, true, false, true, true, false));
}

}  // namespace
}  // namespace quorvane
