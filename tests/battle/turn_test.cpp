// Every action leads to exactly one next turn, whoever falls in it and however late.
#include <gmock/gmock.h>

#include "battle/battle_process_service.h"
#include "enemies/ai/enemy_ai.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "foundation/message_queue.h"
#include "skills/active/derived_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/rune_skills.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Each call makes its own instances, so no two fighters share a passive. With<SearingAura,
// EnergyAbsorption>() gives two, in that order.
template <class... Passives>
std::vector<std::shared_ptr<PassiveSkill>> With() {
    return {std::make_shared<Passives>()...};
}

class TurnTest : public BattleTest {
protected:
    // Entries count from 1. With a single reserve AreaRoleSelect1 is offered and AreaRoleSelect2
    // stays hidden.
    void PickReserve(int entry) { host.Press(fmt::format("BenchPanel/AreaRoleSelect{}/BtnConfirm", entry)); }

    /// One turn starts, and no second one follows while it lasts.
    void ExpectExactlyOneTurn() {
        const CharacterPtr unit = AwaitTurn();
        // A failed ASSERT leaves this helper alone, and the calling test goes on after it.
        ASSERT_TRUE(unit);
        // Nobody gives input during these five seconds. A superfluous turn would by then have
        // replaced the acting unit or still lie in the queue, hence the two checks.
        host.StepFor(5);
        EXPECT_EQ(BattleDataHolder::GetActingCharacter(), unit);
        EXPECT_EQ(MessageQueue::Count(MessageQueueType::NextTurn), 0);
    }
};

TEST_F(TurnTest, ACounterThatKillsTheLastHeroHoldsTheTurnForTheReserve) {
    // A fighter without .at starts on the bench. One health point is enough for the counter to
    // kill the only hero on the board.
    Begin({{.at = {2, 2}, .name = "先锋", .profession = Profession::Warrier, .hp = 1}, {.name = "替补"}},
          {{.at = {2, 3}, .passives = With<SpiritStrikeback>()}});
    ReachTurnOf(heroes[0]);
    Cast<NormalAttack>(heroes[0], enemies[0]);

    EXPECT_EQ(AwaitTurn(), nullptr);
    host.StepFor(5);
    // The battle is still undecided, because a reserve can take over although no hero stands on
    // the board.
    EXPECT_EQ(won, std::nullopt);
    EXPECT_EQ(BattleDataHolder::GetActingCharacter(), nullptr);
    EXPECT_EQ(TextOf("BenchPanel/TxtFallen"), "先锋(战士)受到重伤，选择一个替补");
    EXPECT_FALSE(IsShown("AreaRoleSelect2"));

    PickReserve(1);
    EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos({2, 2})->characterName, "替补");
    ExpectExactlyOneTurn();
}

// The attack kills the exploding enemy, and its blast kills the three heroes on the board. The
// second enemy survives, so the battle goes on. Two reserves face three deaths, so the last death
// must pass without a picker.
TEST_F(TurnTest, ChainedDeathsAreServedInTurnUntilTheReservesRunOut) {
    Begin({{.at = {2, 2}, .name = "甲", .hp = 1},
           {.at = {0, 0}, .name = "乙", .hp = 1},
           {.at = {4, 0}, .hp = 1},
           {.name = "丙"},
           {.name = "丁"}},
          {{.at = {2, 3}, .hp = 1, .passives = With<SelfExplosion>()}, {.at = {0, 6}}});
    ReachTurnOf(heroes[0]);
    Cast<NormalAttack>(heroes[0], enemies[0]);

    EXPECT_EQ(AwaitTurn(), nullptr);
    // This picker belongs to the first hero, so entry 2 of the two reserves goes to {2, 2}. The
    // other reserve is then entry 1 for the second hero's cell.
    PickReserve(2);
    EXPECT_THAT(TextOf("BenchPanel/TxtFallen"), testing::StartsWith("乙"));
    PickReserve(1);
    // The third hero has fallen too, but the bench is empty and nothing is asked.
    EXPECT_FALSE(IsShown("BenchPanel"));
    EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos({2, 2})->characterName, "丁");
    EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos({0, 0})->characterName, "丙");
    // As many entries as there are heroes: three fallen and two from the bench.
    EXPECT_THAT(BattleDataHolder::GetStatistics().damageStatistics, SizeIs(5));
    ExpectExactlyOneTurn();
}

// Both sides are empty after the blast and no reserve is left. The loss takes precedence over the
// win.
TEST_F(TurnTest, WhenTheLastTwoKillEachOtherTheBattleIsLost) {
    Begin({{.at = {2, 2}, .hp = 1}}, {{.at = {2, 3}, .hp = 1, .passives = With<SelfExplosion>()}});
    ReachTurnOf(heroes[0]);
    Cast<NormalAttack>(heroes[0], enemies[0]);
    EXPECT_EQ(AwaitTurn(), nullptr);
    // An undecided battle holds no value, which does not equal false, so this also proves that the
    // battle has ended.
    EXPECT_EQ(won, false);
}

TEST_F(TurnTest, ThePickerWaitsForTheRunningActionAndTheReserveTakesTheNearestFreeCell) {
    Begin({{.at = {2, 2}, .hp = 1}, {.name = "替补"}}, {{.at = {2, 3}, .passives = With<SearingAura>()}});
    // The aura kills the hero as the enemy's turn begins, while that turn is still running.
    ReachTurnOf(enemies[0]);
    host.StepFor(3);
    EXPECT_TRUE(heroes[0]->IsDeathDealed());
    EXPECT_FALSE(IsShown("BenchPanel"));

    // The enemy occupies the fallen hero's cell, so the reserve cannot simply inherit it and has
    // to go to {1, 1}.
    enemies[0]->JumpTo({2, 2});
    Pass(enemies[0]);
    EXPECT_EQ(AwaitTurn(), nullptr);
    PickReserve(1);
    EXPECT_EQ(BattleDataHolder::GetActivePlayerByName("替补")->status.pos, (Cell{1, 1}));
    ExpectExactlyOneTurn();
}

TEST_F(TurnTest, OnAFullBoardPlayGoesOnWithoutTheReserve) {
    Begin({{.at = {0, 0}}, {.at = {1, 0}}, {}}, {{.at = {0, 6}}});
    heroes[0]->status.curHP = 0;
    Settle();
    // Filling the board after the death also covers the cell that the fallen hero has left.
    for (const Cell cell : BattleDataHolder::GetFreePos()) BringIntoBattle(MakeEnemy({}), cell);
    ExpectExactlyOneTurn();
    // The reserve stays on the bench, neither placed nor dropped.
    EXPECT_THAT(BattleDataHolder::GetBenches(), SizeIs(1));
}

TEST_F(TurnTest, AnEnemyWhoseDecisionObjectDoesNotBindTakesNoPart) {
    // Init returning false is what counts here: the enemy is refused with one logged error. As it
    // was the sole enemy, the battle is won before a turn starts.
    struct Misfit final : EnemyAI {
        bool Init(int /*characterId*/) override { return false; }
        void EnemyAct() override {}
        void EnemyCastSkill() override {}
        std::shared_ptr<EnemyAI> CreateFresh() const override { return nullptr; }
    };
    Begin({{.at = {0, 0}}}, {{.at = {0, 6}, .ai = std::make_shared<Misfit>()}});
    EXPECT_THAT(TakeErrors(), ElementsAre("创建敌人失败"));
    EXPECT_EQ(AwaitTurn(), nullptr);
    EXPECT_EQ(won, true);
}

TEST_F(TurnTest, AFallenSummonCallsNoReserve) {
    Begin({{.at = {0, 0}}, {}}, {{.at = {0, 6}}});
    // The summonerId marks this unit as a summon, and it enters with no health. A reserve is
    // available, so a picker opened by mistake would hold back the turn expected below.
    BringIntoBattle(MakeHero({.hp = 0}), {1, 0}, {.summonerId = heroes[0]->id});
    ExpectExactlyOneTurn();
}

TEST_F(TurnTest, AUnitThatFallsBeforeItCastsEndsItsTurnOnce) {
    Begin({{.at = {0, 0}, .passives = With<ThornArmor2>()}},
          {{.at = {0, 6}, .hp = 1, .passives = With<SearingAura>()},
           {.at = {1, 6}, .hp = 1},
           {.at = {2, 6}},
           {.at = {3, 6}}});
    enemies[1]->status.AddBuffs(OneBuff<Poison>(heroes[0]->id, 5));
    // The first enemy falls to the thorns its own aura provokes, the second to its poison. Both
    // die inside TurnToActive, and each must still send one NextTurn.
    for (const CharacterPtr& unit : {enemies[0], enemies[1]}) {
        unit->TurnToActive();
        EXPECT_TRUE(unit->IsDeathDealed());
        EXPECT_EQ(TakeNextTurns(), 1);
    }

    enemies[2]->TurnToActive();
    enemies[2]->activeSkill = std::make_shared<NormalAttack>(enemies[2]->id);
    enemies[2]->aimId = heroes[0]->id;
    enemies[2]->AttackAndCast(heroes[0]->status.pos);
    // The health is read after the attack is ordered and before it can land. The caster then dies
    // in between, so the cast must be dropped while the turn still ends once.
    const int hpBefore = heroes[0]->status.curHP;
    enemies[2]->status.curHP = 0;
    host.StepFor(2);
    EXPECT_EQ(TakeNextTurns(), 1);
    EXPECT_EQ(heroes[0]->status.curHP, hpBefore);
}

TEST_F(TurnTest, QueuedShotsHoldTheTurnUntilTheyLandOrTheirArcherFalls) {
    Begin({{.at = {0, 0}}}, {{.at = {0, 6}}, {.at = {1, 6}}});
    ReachTurnOf(heroes[0]);
    // Four shots come from the first archer and one from the second, who falls before his turn to
    // shoot.
    for (const CharacterPtr& archer : {enemies[0], enemies[0], enemies[0], enemies[0], enemies[1]}) {
        archer->QueueDerivedSkill(std::make_shared<ShootDerived>(archer->id), heroes[0]->id);
    }
    Pass(heroes[0]);
    enemies[1]->status.curHP = 0;
    ASSERT_TRUE(AwaitTurn());
    // Four shots of 100 bring the hero from 1000 to 600. A fifth would show here.
    EXPECT_EQ(heroes[0]->status.curHP, 600);
}

TEST_F(TurnTest, AnOpponentWhomTheAuraHasJustKilledGivesNoNegativeDrain) {
    Begin({{.at = {0, 0}, .hp = 1}, {.at = {1, 0}}},
          {{.at = {0, 6}, .hp = 500, .passives = With<SearingAura, EnergyAbsorption>()}});
    enemies[0]->TurnToActive();
    // The aura takes 100 and the drain 90, so 1000 becomes 810. The enemy gains the same 90 on its
    // 500. Counting the first hero's health after his death would change that gain.
    EXPECT_EQ(heroes[1]->status.curHP, 810);
    EXPECT_EQ(enemies[0]->status.curHP, 590);
}

TEST_F(TurnTest, AStunnedUnitGainsManaAndIsPushedBack) {
    Begin({{.at = {0, 0}, .energy = 10}}, {{.at = {0, 6}}});
    // Read before the turn, so that the last check measures just the growth caused by the stun.
    const int delayBefore = BattleProcessService::GetInstance().GetDelayValue(heroes[0]->id);
    heroes[0]->status.AddBuffs(OneBuff<BuffFlame>());
    heroes[0]->TurnToActive();
    // The whole stunned turn is settled within TurnToActive, without a single step of the host.
    EXPECT_EQ(TakeNextTurns(), 1);
    EXPECT_FALSE(heroes[0]->AwaitsInput());
    EXPECT_EQ(heroes[0]->status.curEnergy, 15);
    EXPECT_EQ(BattleProcessService::GetInstance().GetDelayValue(heroes[0]->id), delayBefore + 105);
}

TEST_F(TurnTest, TheElephantSetRevivesOnceAndOnlyTheFinalDeathTakesTheFigure) {
    Begin({{.at = {0, 0}, .maxHP = 505, .passives = {std::make_shared<RuneSkillJuXiang>(3)}}},
          {{.at = {0, 1}, .str = 5000}});
    const std::string figure = fmt::format("Unit{}", heroes[0]->id);
    Cast<NormalAttack>(enemies[0], heroes[0]);
    host.StepFor(2);
    // The set revives with three fifths of the maximum: 505 * 0.6 = 303. Energy and buffs are
    // cleared along with it.
    EXPECT_EQ(TextOf(fmt::format("Gauge{}/TxtLife", heroes[0]->id)), "303/505");
    EXPECT_EQ(heroes[0]->status.curEnergy, 0);
    EXPECT_THAT(heroes[0]->status.buffs, IsEmpty());
    EXPECT_EQ(Shown<Image>(figure + "/ImgBody").color.a, 1);

    Cast<NormalAttack>(enemies[0], heroes[0]);
    // The second death is final and runs in stages. At 0.3 s the number shows and the figure still
    // stands, at 0.8 s the death effect has replaced the figure, and at 1.8 s the effect is gone
    // too.
    host.StepFor(0.3f);
    EXPECT_EQ(TextOf("StatusChange"), "<color=red>-3800</color>");
    EXPECT_TRUE(IsShown(figure));
    host.StepFor(0.5f);
    EXPECT_FALSE(IsShown(figure));
    EXPECT_TRUE(IsShown("DeathEffect"));
    host.StepFor(1);
    EXPECT_FALSE(IsShown("DeathEffect"));
}

TEST_F(TurnTest, AUnitThatFallsWithoutANumberStillLosesItsFigure) {
    Begin({{.at = {0, 0}}}, {{.at = {0, 6}}});
    // Setting the health directly shows no damage number, so the figure has nothing to wait for
    // and goes within 0.1 s.
    enemies[0]->status.curHP = 0;
    host.StepFor(0.1f);
    EXPECT_FALSE(IsShown(fmt::format("Unit{}", enemies[0]->id)));
}

TEST_F(TurnTest, TheBarShowsEachChangeOfDelayBeforeTheNextTurn) {
    // The great difference in speed gives the hero the next turn again, which is what ends the
    // loop below.
    Begin({{.at = {0, 0}, .spd = 100}}, {{.at = {0, 6}, .spd = 1}});
    ReachTurnOf(heroes[0]);
    const std::string delayText = fmt::format("DelayPortrait{}/TxtDelay", heroes[0]->id);
    Pass(heroes[0]);
    std::vector<std::string> texts{TextOf(delayText)};
    while (!heroes[0]->IsActing()) {
        host.Step();
        // Only changes are recorded, so the list holds each text once per appearance, however many
        // steps it stays.
        if (TextOf(delayText) != texts.back()) texts.push_back(TextOf(delayText));
    }
    EXPECT_THAT(texts, ElementsAre("0", "0<color=red>+60</color>", "60<color=green>-60</color>", "0"));
}

TEST_F(TurnTest, TheWatchdogLogsLongEnemyTurnsButNotTimeWithoutTheFocus) {
    Begin({{.at = {0, 0}}}, {{.at = {0, 6}, .name = "山贼"}});
    std::vector<std::string> lines;
    LogMessageReceived().Connect(*this, [&](const std::string& text, auto, auto) { lines.push_back(text); });

    ReachTurnOf(heroes[0]);
    // A hero may take longer than ten seconds without being logged.
    host.StepFor(12);
    ReachTurnOf(enemies[0]);
    Scene::Current().focusChanged.Emit(false);
    host.StepFor(30);
    Scene::Current().focusChanged.Emit(true);
    // The 30 seconds without focus do not count, so the enemy stands at 9 here. The next two bring
    // it to 11, past the limit of 10, and give one line.
    host.StepFor(9);
    EXPECT_THAT(lines, IsEmpty());
    host.StepFor(2);
    EXPECT_THAT(lines, ElementsAre("敌人执行超过10秒：山贼"));
}

}  // namespace
}  // namespace quorvane
