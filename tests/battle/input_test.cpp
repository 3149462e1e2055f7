// What the pointer does on the battle screen: deploying, moving and aiming.
#include <gmock/gmock.h>

#include "battle/board_view.h"
#include "battle/deployment.h"
#include "battle/grid_service.h"
#include "engine/board/hex_map.h"
#include "foundation/event_center.h"
#include "skills/active/archer_skills.h"
#include "skills/active/priest_skills.h"
#include "skills/active/tank_skills.h"
#include "skills/active/totem_skills.h"
#include "skills/active/warrior_skills.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using Deployment::PrepareSlot;
using testing::ElementsAre;
using testing::IsEmpty;
using State = CharacterControllerStatus;

class InputTest : public BattleTest {
protected:
    // Keeps the order of GetAllAlivePlayers and includes units waiting in the slots, so comparing
    // two formations shows which unit stands where and not merely which cells are taken.
    static std::vector<Cell> Formation() {
        std::vector<Cell> cells;
        for (const CharacterPtr& unit : BattleDataHolder::GetAllAlivePlayers())
            cells.push_back(unit->status.pos);
        return cells;
    }
    // Goes through ColorOf, so a test names the meaning of a tint and does not depend on the
    // colour value.
    static bool IsTinted(Cell cell, DrawColorType type) {
        return GridService::GetInstance().GetBoard().map.GetColor(cell) == GridService::ColorOf(type);
    }
    // Three records of a position have to agree: the unit's own status.pos, the lookup by cell,
    // and the figure drawn on the screen. The squared bound of 0.01 lets a figure stand less than
    // 0.1 world units off its cell's point.
    void ExpectFiguresOnTheirCells() {
        for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters()) {
            EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos(unit->status.pos), unit);
            const Vec2 offset =
                Shown(fmt::format("Unit{}", unit->id)).WorldPosition() - PointOf(unit->status.pos);
            EXPECT_LT(offset.SquaredLength(), 0.01f);
        }
    }
};

TEST_F(InputTest, ADropDeploysSwapsOrIsRefused) {
    const Cell s0 = PrepareSlot(0), s1 = PrepareSlot(1), s2 = PrepareSlot(2);
    const std::vector<Cell> one{{2, 1}, s0, s1};
    const std::vector<Cell> two{{2, 1}, {0, 0}, s0, s1};
    const std::vector<Cell> five{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, s0};
    // Both formations list the party in its fixed order. In "off the board", the first unit is
    // dropped on s2 but ends in s0, because waiting units fill the slots by party order; those
    // from s0 and s1 move on to s1 and s2. Dropping onto a comrade exchanges two cells and leaves
    // the number deployed unchanged, which is why it works with five on the board while a sixth
    // unit is refused.
    const struct {
        const char* what;
        std::vector<Cell> before;
        Cell from, to;
        std::vector<Cell> after;
        std::vector<std::string> tips;
    } cases[] = {
        {"onto the board, and the slots close up", one, s0, {0, 2}, {{2, 1}, {0, 2}, s0}, {}},
        {"across the board", one, {2, 1}, {4, 2}, {{4, 2}, s0, s1}, {}},
        {"off the board, in the party's order", two, {2, 1}, s2, {s0, {0, 0}, s1, s2}, {}},
        {"onto a comrade", two, {2, 1}, {0, 0}, {{0, 0}, {2, 1}, s0, s1}, {}},
        {"a swap with five deployed", five, s0, {1, 0}, {{0, 0}, s0, {2, 0}, {3, 0}, {4, 0}, {1, 0}}, {}},
        {"slot to slot", one, s0, s2, one, {}},
        {"beyond the last row", one, s0, {2, 7}, one, {}},
        {"an enemy", one, {2, 6}, {0, 0}, one, {}},
        {"the only one off the board", one, {2, 1}, s2, one, {"场上最少保留一名角色"}},
        {"a sixth", five, s0, {1, 1}, five, {"超过上场人员限制"}},
        {"too far forward", one, s0, {2, 3}, one, {"请在绿色范围内布阵"}},
        {"beside the board", one, s0, {4, 1}, one, {"请在绿色范围内布阵"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Fighter> party;
        for (const Cell cell : c.before) party.push_back({.at = cell});
        Prepare(party, {{.at = {2, 6}}});
        // Takes away the tips left by the setup, so that the comparison below sees only those of
        // this drag.
        Tips();
        DragFigure(c.from, c.to);
        EXPECT_EQ(Formation(), c.after);
        EXPECT_EQ(Tips(), c.tips);
        // The deployment area keeps its tint after a drop, even where a figure has just landed on
        // {0, 2}, as in the first case.
        EXPECT_TRUE(IsTinted({0, 2}, DrawColorType::Move));
        ExpectFiguresOnTheirCells();
    }
}

TEST_F(InputTest, ATapAsksForDetailsAndAnEmptyBoardCannotStart) {
    // The hero is given no cell, so the board holds no one of the party when the start button is
    // pressed.
    Prepare({{}}, {{.at = {2, 6}}});
    Tips();
    host.Press("BattlePanel/BtnStart");
    EXPECT_THAT(Tips(), ElementsAre("开始战斗至少需要一名角色"));

    std::vector<int> opened;
    EventCenter::AddListener(EventDefine::OpenCharacterDetailPanel, *this,
                             [&](int id) { opened.push_back(id); });
    // A drag that ends where it began and a plain press must produce one request between them, not
    // two.
    DragFigure({2, 6}, {2, 6});
    PressCell({2, 6});
    EXPECT_THAT(opened, ElementsAre(BattleDataHolder::GetAllAliveEnemyIds()[0]));
}

TEST_F(InputTest, AMoveCanBeRefusedWalkedAndUndone) {
    // With mov = 2, {2, 0} is the farthest cell of the row within reach and {3, 0} is one step too
    // far.
    Begin({{.at = {0, 0}, .mov = 2, .skills = MakeSkills<NormalAttack>()}}, {{.at = {2, 6}}});
    const CharacterPtr hero = heroes[0];
    ReachTurnOf(hero);

    host.Press("btn_move");
    EXPECT_TRUE(IsTinted({2, 0}, DrawColorType::Move));
    // A press out of reach cancels the choice instead of waiting for a better one: the state falls
    // back to InitChoose and the tint is taken off.
    PressCell({3, 0});
    EXPECT_EQ(hero->characterControllerStatus, State::InitChoose);
    EXPECT_TRUE(IsTinted({2, 0}, DrawColorType::Origin));

    host.Press("btn_move");
    PressCell({2, 0});
    // The unit accepts no input while it walks, so its new position is checked only after
    // Settle().
    EXPECT_FALSE(hero->AwaitsInput());
    Settle();
    EXPECT_EQ(hero->status.pos, (Cell{2, 0}));
    EXPECT_FALSE(IsShown("btn_move"));
    EXPECT_TRUE(IsShown("btn_normalAttack"));

    // Until a skill is chosen, a press on an unrelated empty cell takes the move back. The unit
    // may then choose a destination again, so the lookup by cell and the figure must have returned
    // along with status.pos.
    PressCell({2, 4});
    EXPECT_EQ(hero->status.pos, (Cell{0, 0}));
    EXPECT_EQ(hero->characterControllerStatus, State::ReadyToMove);
    ExpectFiguresOnTheirCells();

    // Pressing the unit's own cell declines the move and leads on to the skills.
    PressCell({0, 0});
    EXPECT_EQ(hero->characterControllerStatus, State::ChoosingSkill);
}

TEST_F(InputTest, EachAimTypeAcceptsOrRefusesAPress) {
    const Cell self{0, 0}, angry{1, 0}, mage{2, 0}, farMage{4, 2}, foe{0, 1}, farFoe{4, 6}, empty{1, 1};
    const std::string mustBeEnemy = "必须以<color=red>敌方</color>为目标";
    const std::string mustBeOwn = "必须以<color=green>己方</color>单位为目标";
    // Lock means the press was accepted. A press on a wrong unit gives a tip and keeps the aim
    // open, whereas an empty cell ends aiming under NormalAttack without a tip. HealTotem wants an
    // empty cell and drops back to InitChoose on either refusal. Heal and GroupHeal are both tried
    // on farMage to show that only the first is bound by range.
    const struct {
        ActiveSkillList skill;
        Cell pressed;
        State after;
        std::vector<std::string> tips;
    } cases[] = {
        {MakeSkills<NormalAttack>(), foe, State::Lock, {}},
        {MakeSkills<NormalAttack>(), farFoe, State::ChoosingAim, {"超出攻击范围"}},
        {MakeSkills<NormalAttack>(), angry, State::ChoosingAim, {mustBeEnemy}},
        {MakeSkills<NormalAttack>(), empty, State::InitChoose, {}},
        {MakeSkills<Meditate>(), self, State::Lock, {}},
        {MakeSkills<Meditate>(), mage, State::ChoosingAim, {"必须以<color=red>自己</color>为目标"}},
        {MakeSkills<GroupHeal>(), farMage, State::Lock, {}},
        {MakeSkills<GroupHeal>(), foe, State::ChoosingAim, {"必须以<color=red>友方</color>为目标"}},
        {MakeSkills<Heal>(), self, State::Lock, {}},
        {MakeSkills<Heal>(), farMage, State::ChoosingAim, {"超出范围"}},
        {MakeSkills<Heal>(), foe, State::ChoosingAim, {mustBeOwn}},
        {MakeSkills<MagicTeleportation>(), mage, State::Lock, {}},
        {MakeSkills<MagicTeleportation>(), self, State::ChoosingAim, {"不能以自己为目标"}},
        {MakeSkills<MagicTeleportation>(), angry, State::ChoosingAim, {"必须以魔法单位为目标"}},
        {MakeSkills<MagicTeleportation>(), farMage, State::ChoosingAim, {"超出范围"}},
        {MakeSkills<HealTotem>(), foe, State::InitChoose, {"必须以空地为目标"}},
        {MakeSkills<HealTotem>(), empty, State::InitChoose, {"超出技能范围"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {},{}", c.skill[0]->GetClassName(), c.pressed.x, c.pressed.y));
        Begin({{.at = self, .skills = c.skill},
               {.at = angry, .energyType = EnergyType::Anger},
               {.at = mage},
               {.at = farMage}},
              {{.at = foe}, {.at = farFoe}});
        heroes[0]->TurnToActive();
        // The button stands for a position, not for a skill: whatever is first in the unit's list
        // sits behind btn_normalAttack, as the description check confirms.
        host.Press("btn_normalAttack");
        EXPECT_EQ(TextOf("TxtMessage"), heroes[0]->csp.activeSkillList[0]->GetSkillDescription());
        Tips();
        PressCell(c.pressed);
        EXPECT_EQ(heroes[0]->characterControllerStatus, c.after);
        EXPECT_EQ(Tips(), c.tips);
        Settle();
        // An accepted press uses up the turn, so exactly one next turn follows; a refused one must
        // not cost the unit its turn.
        EXPECT_EQ(TakeNextTurns(), c.after == State::Lock ? 1 : 0);
    }
}

TEST_F(InputTest, AGreyButtonGivesItsReasonAndAnOpenQuestionBlocksTheBoard) {
    Begin({{.at = {0, 0}, .energy = 0, .skills = MakeSkills<NormalAttack, GroupHeal>()}}, {{.at = {0, 1}}});
    heroes[0]->TurnToActive();
    Tips();
    // The second skill in the list, here GroupHeal, is behind btn_defend, and with energy = 0 it
    // cannot be paid for.
    host.Press("btn_defend");
    EXPECT_THAT(Tips(), ElementsAre("没有足够的魔法"));

    host.Press("btn_normalAttack");
    // Opens the question while an aim is pending. The foe at {0, 1} is a valid target for
    // NormalAttack from {0, 0}, so without the block the press below would end in Lock.
    host.Press("Buttons/BtnGiveUp");
    PressCell({0, 1});
    EXPECT_EQ(heroes[0]->characterControllerStatus, State::ChoosingAim);
}

TEST_F(InputTest, TheActionButtonsCanBeReachedFromEveryCell) {
    // Four skills and the extra one make a long menu, which is harder to fit near the edges of the
    // screen.
    Begin({{.at = {0, 0}, .skills = MakeSkills<NormalAttack, Defend, Heal, GroupHeal>()}}, {{.at = {2, 3}}});
    heroes[0]->SetExtraSkill(std::make_shared<Meditate>(heroes[0]->id));
    // GetFreePos() is called once, before the first JumpTo, so the cells visited do not change as
    // the hero moves.
    for (const Cell cell : BattleDataHolder::GetFreePos()) {
        heroes[0]->JumpTo(cell);
        heroes[0]->TurnToActive();
        const Rect menu = Shown("ActionMenu").ScreenRect();
        // An intersection equal to the menu itself means that no part of it sticks out of the
        // panel.
        EXPECT_EQ(menu.Intersection(Shown("BattlePanel").ScreenRect()), menu);
        EXPECT_TRUE(menu.Intersection(Shown("Buttons").ScreenRect()).Empty());
        EXPECT_FALSE(menu.Contains(PointOf(cell)));
        host.Press("btn_extraSkill");
        EXPECT_EQ(heroes[0]->activeSkill, heroes[0]->extraSkill);
    }
}

TEST_F(InputTest, DraggingTheBarBringsLatePortraitsIntoReach) {
    // The gap between the speeds, 400 against 1, puts this enemy's portrait far back in the order,
    // and the nine extra units lengthen the bar until it no longer fits.
    Begin({{.at = {0, 0}, .spd = 400}}, {{.at = {0, 6}, .spd = 1}});
    for (int count = 0; count < 9; ++count)
        BringIntoBattle(MakeEnemy({}), *BattleDataHolder::GetRandomFreePos());
    ReachTurnOf(heroes[0]);
    const std::string last = fmt::format("DelayPortrait{}", enemies[0]->id);
    // The portrait exists but lies outside the visible part of the bar, so a press cannot reach it
    // yet.
    EXPECT_FALSE(host.TryPress(last));

    const Rect bar = Shown("DelayScroll").ScreenRect();
    // Pulling to the right uncovers the later portraits, so the same press succeeds afterwards.
    host.Drag(bar.At({0.1f, 0.5f}), bar.At({0.9f, 0.5f}));
    host.Press(last);
    EXPECT_TRUE(enemies[0]->selected);
}

TEST_F(InputTest, APortraitSelectsItsUnitsCellUntilItIsPressedAgain) {
    Begin({{.at = {0, 0}}}, {{.at = {2, 6}}});
    ReachTurnOf(heroes[0]);
    const auto portraitOf = [](const CharacterPtr& unit) { return fmt::format("DelayPortrait{}", unit->id); };
    host.Press(portraitOf(enemies[0]));
    EXPECT_TRUE(IsTinted({2, 6}, DrawColorType::Select));
    // Only one unit is selected at a time: choosing another gives the first cell its Enemy tint
    // back.
    host.Press(portraitOf(heroes[0]));
    EXPECT_TRUE(IsTinted({2, 6}, DrawColorType::Enemy));
    EXPECT_TRUE(IsTinted({0, 0}, DrawColorType::Select));
    // A second press on the same portrait clears the selection, and the hero's cell returns to
    // Origin.
    host.Press(portraitOf(heroes[0]));
    EXPECT_TRUE(IsTinted({0, 0}, DrawColorType::Origin));
}

}  // namespace
}  // namespace quorvane
