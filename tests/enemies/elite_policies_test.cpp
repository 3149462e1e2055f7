/*
 * Plays single turns of elite and boss enemies in a real battle and checks which skill, aim and
 * tips come out. A test first calls Face, which places the heroes and keeps the enemy in foe, and
 * then plays turns on that unit. What the enemy remembers, such as a mark or a stage, passes from
 * one turn to the next, so the order of turns is part of what is tested.
 */
#include <set>

#include "battle/board_view.h"
#include "battle/grid_service.h"
#include "enemies/decision_fixture.h"
#include "enemies/roster/enemy_creater.h"
#include "engine/board/hex_map.h"
#include "foundation/message_queue.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ElitePolicyTest : public DecisionTest {
protected:
    /// One enemy of the kind, with 1000 hit points, against heroes who outlast any test.
    void Face(EnemyKind kind, const std::vector<Cell>& heroCells) {
        RoleList party;
        for (const Cell cell : heroCells) party.push_back(MakeHero({.at = cell, .maxHP = 1'000'000}));
        const auto role = EnemyCreater::Create(kind, 2, 6);
        role->roleStatus.roleProperty += {.str = 100, .mag = 100, .spd = 25, .maxHP = 1000};
        role->Restore();
        Begin(party, {role});
        foe = enemies[0];
        RankHeroesFor(foe);
        MessageQueue::Clear(MessageQueueType::TipsShow);
    }

    std::string SkillAt(int hp) {
        foe->status.curHP = hp;
        return Play(foe).skill;
    }

    /// Puts a new unit on every free cell.
    static void FillBoard() {
        for (const Cell cell : BattleDataHolder::GetFreePos()) BringIntoBattle(MakeEnemy({}), cell);
    }

    CharacterPtr foe;
};

TEST_F(ElitePolicyTest, TheArcanistWarnsMarksAndStrikesTheMarkNextTurn) {
    Face(EnemyKind::ArcanistMaster, {{0, 0}, {4, 0}});
    // The set drops repeats, so thirty rounds boil down to the distinct pairs of skill and aim:
    // the collision may mark either hero, the ball only the one with the higher threat.
    std::set<std::pair<std::string, int>> marks;
    for (int round = 0; round < 30; ++round) {
        const int hpBefore = heroes[0]->status.curHP + heroes[1]->status.curHP;
        const Turn mark = Play(foe);
        marks.emplace(mark.skill, mark.aimId);
        EXPECT_THAT(Tips(), ElementsAre(mark.skill == "BigMagicBall" ? "大魔法球准备中，注意分散"
                                                                     : "奥术冲撞准备中，注意集中分摊"));
        // The second turn must repeat the mark's skill and aim without a step and without a new
        // tip.
        EXPECT_THAT(Play(foe), testing::FieldsAre(mark.skill, mark.aimId, 0));
        EXPECT_THAT(Tips(), IsEmpty());
        EXPECT_LT(heroes[0]->status.curHP + heroes[1]->status.curHP, hpBefore);
    }
    EXPECT_THAT(marks, ElementsAre(std::pair("ArcaneCollision", heroes[0]->id),
                                   std::pair("ArcaneCollision", heroes[1]->id),
                                   std::pair("BigMagicBall", heroes[0]->id)));
}

TEST_F(ElitePolicyTest, TheArcanistWaitsWithoutAThreat) {
    Face(EnemyKind::ArcanistMaster, {{0, 0}});
    ThreatService::GetInstance().RemoveCharacter(heroes[0]->id);
    EXPECT_THAT(Play(foe), Casts("Wait", foe));
    EXPECT_THAT(Tips(), IsEmpty());
}

class ShadowBladeTest : public ElitePolicyTest {
protected:
    /// Plays the turn that the raid needs to become ready. The second hero faces up the board.
    void Ready(const std::vector<Cell>& heroCells) {
        Face(EnemyKind::ShadowBlade, heroCells);
        // Facing up looks toward higher rows, so the cells behind a hero on {2, 2} are {1, 1} and
        // {2, 1}. A lone hero is also the last one and is turned as well.
        heroes.back()->curDir = Direction::Up;
        EXPECT_THAT(Play(foe), Casts("NormalAttack", heroes[0]));
    }

    static auto TintOf(Cell cell) { return GridService::GetInstance().GetBoard().map.GetColor(cell); }
};

TEST_F(ShadowBladeTest, JumpsBehindTheSecondThreatAndTheTintFollows) {
    Ready({{2, 5}, {2, 2}});
    BringIntoBattle(MakeEnemy({}), {1, 1});
    EXPECT_THAT(Play(foe), Casts("ShadowRaid", heroes[1]));
    EXPECT_EQ(foe->status.pos, (Cell{2, 1}));
    EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos({2, 1}), foe);
    EXPECT_EQ(TintOf({2, 1}), GridService::ColorOf(DrawColorType::Enemy));
    EXPECT_EQ(TintOf({2, 6}), GridService::ColorOf(DrawColorType::Origin));
}

TEST_F(ShadowBladeTest, TakesTheFirstFreeCellWhenThereIsNoneBehind) {
    // Row 0 has no row behind it, so the raid falls back on a free neighbour.
    Ready({{2, 5}, {2, 0}});
    EXPECT_THAT(Play(foe), Casts("ShadowRaid", heroes[1]));
    EXPECT_EQ(foe->status.pos, (Cell{1, 0}));
}

TEST_F(ShadowBladeTest, RaidsFromItsOwnCellOnAFullBoard) {
    // The victim on {3, 6} is beside the foe's own cell {2, 6}, which counts as a landing place
    // though the foe stands on it.
    Ready({{2, 5}, {3, 6}});
    FillBoard();
    EXPECT_THAT(Play(foe), Casts("ShadowRaid", heroes[1]));
    EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos({2, 6}), foe);
}

TEST_F(ShadowBladeTest, AttacksWhenTheVictimIsSurrounded) {
    // Here the foe is not beside the victim, so a full board leaves no landing place and the turn
    // goes to the first threat.
    Ready({{2, 5}, {2, 2}});
    FillBoard();
    EXPECT_THAT(Play(foe), Casts("NormalAttack", heroes[0]));
}

TEST_F(ShadowBladeTest, NeverRaidsALoneHero) {
    Ready({{2, 5}});
    EXPECT_THAT(Play(foe), Casts("NormalAttack", heroes[0]));
}

struct StageTurn {
    int hp;
    const char* skill;
    std::vector<std::string> tips{};
};

class BossTest : public ElitePolicyTest {
protected:
    void Expect(const std::vector<StageTurn>& turns) {
        for (const auto& [hp, skill, tips] : turns) {
            EXPECT_EQ(SkillAt(hp), skill) << "at " << hp;
            EXPECT_EQ(Tips(), tips) << "at " << hp;
        }
    }
};

TEST_F(BossTest, XiaohanChangesWeaponsAtSeventyAndTwelvePercentAndNeverGoesBack) {
    // 700 of 1000 is already stage 2 and 701 is not; 120 and 121 do the same for stage 3. Had the
    // turn at 1000 undone stage 2, the turn at 121 would announce it again.
    Face(EnemyKind::Xiaohan, {{2, 5}});
    Expect({{1000, "NormalAttack"},
            {701, "NormalAttack"},
            {700, "ShadowSpear", {"进入第2阶段"}},
            {1000, "NormalAttack"},
            {121, "ShadowSpear"},
            {120, "TwoStrikeKill", {"进入第3阶段"}},
            {1000, "TwoStrikeKill"}});
}

TEST_F(BossTest, XiaohanMaySkipAStageAndStartsOverAfterARestart) {
    Face(EnemyKind::Xiaohan, {{2, 5}});
    Expect({{100, "TwoStrikeKill", {"进入第3阶段"}}});

    MessageQueue::Notify(MessageQueueType::BattleRestart);
    host.Step();
    host.Step();
    Start();
    // The AI stays the same across the restart, so its stage has to be reset in place; otherwise
    // 1000 hit points would still bring a TwoStrikeKill.
    ASSERT_EQ(enemies[0]->enemyAI, foe->enemyAI);
    foe = enemies[0];
    MessageQueue::Clear(MessageQueueType::TipsShow);
    Expect({{1000, "NormalAttack"}, {700, "ShadowSpear", {"进入第2阶段"}}});
}

TEST_F(BossTest, LiyanSummonsWithEachQuarterLost) {
    Face(EnemyKind::Liyan, {{2, 3}});
    // A stage begins below its quarter: 750 changes nothing, 749 does. The fall to 249 skips stage
    // 3 and summons once.
    Expect({{1000, "PoisonBall"},
            {750, "PoisonBall"},
            {749, "ToxicSummon", {"进入第2阶段"}},
            {500, "DoublePoison"},
            {1000, "PoisonBall"},
            {249, "ToxicSummon", {"进入第4阶段"}},
            {400, "PoisonBall"}});
    EXPECT_EQ(BattleDataHolder::GetAllActiveEnemys().size(), 5u);
}

TEST_F(BossTest, LiyanOnAFullBoardEntersItsStageAndStillActs) {
    Face(EnemyKind::Liyan, {{2, 3}});
    FillBoard();
    // With no free cell the summon is passed over, not put off: another skill fills this turn, and
    // the next one too.
    Expect({{499, "DoublePoison", {"进入第3阶段"}}, {499, "PoisonBall"}});
}

TEST_F(BossTest, LiyanWarnsThreeTurnsBeforeItsWarriorComes) {
    Face(EnemyKind::Liyan, {{2, 3}});
    // Twelve silent turns, a warning on the thirteenth, the warrior on the sixteenth.
    Expect(std::vector<StageTurn>(12, {1000, "PoisonBall"}));
    Expect({{1000, "PoisonBall", {"3回合后召唤剧毒勇士"}},
            {1000, "PoisonBall"},
            {1000, "PoisonBall"},
            {1000, "SummonPoisonousWarrior"}});
}

}  // namespace
}  // namespace quorvane
