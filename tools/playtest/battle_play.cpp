/*
 * Plays the battle's screens by pressing and dragging on what the scene shows. One call of Fight
 * makes one advance, such as a deployment, a hero's turn or a single step, so its caller must go
 * on calling it. A turn is planned once by PlanTurn and then carried out through the action menu
 * and taps on the board. After a drag, a walk or an aim the unit itself is examined, and a Fault
 * is thrown if the game did not do what was asked.
 */
#include "playtest/battle_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/character_controller.h"
#include "battle/deployment.h"
#include "battle/grid_service.h"
#include "battle/position_service.h"
#include "playtest/game_run.h"
#include "playtest/tactics.h"
#include "skills/active/active_skill.h"

namespace quorvane::playtest {
namespace {

using State = CharacterControllerStatus;

constexpr int kLongestFight = 500;
constexpr int kMiddleColumn = 2;
constexpr int kAdvertChance = 50;
// The order is that of a unit's activeSkillList, since the same plan.skill indexes both.
constexpr std::array kSkillButtons{"btn_normalAttack", "btn_defend", "btn_exclusiveSkill", "btn_publicSkill"};

Vec2 PointOf(Cell cell) { return GridService::GetInstance().CellToWorld(cell); }

// The board must be the first target at the point. Otherwise the tap would land on whatever lies
// over the cell, and the fault would only show up later as a refused move or aim.
void PressCell(GameRun& run, Cell cell) {
    const std::vector<Node*> targets = Scene::Current().TargetsAt(PointOf(cell));
    if (targets.empty() || targets.front()->name != "Board") {
        throw Fault(fmt::format("the cell {},{} is covered by {}", cell.x, cell.y,
                                targets.empty() ? "nothing" : targets.front()->name));
    }
    run.Tap(PointOf(cell));
}

/// Those who fight hand to hand stand in front, and everyone as near the middle as there is room.
Cell StartingCell(Profession profession) {
    const bool inFront = profession == Profession::Tank || profession == Profession::Warrier;
    const int row = inFront ? Deployment::kLastRow : Deployment::kLastRow - 1;
    std::vector<Cell> cells = BattleDataHolder::GetFreePos();
    std::erase_if(cells, std::not_fn(Deployment::IsInArea));
    return std::ranges::min(cells, {}, [row](Cell cell) {
        // The row counts before the column: a cell in the right row two columns off, (0, 2), beats
        // the middle cell of the next row, (1, 0). There must be at least one free cell in the
        // area, as the minimum of an empty range is undefined.
        return std::pair(std::abs(cell.y - row), std::abs(cell.x - kMiddleColumn));
    });
}

// Expects a unit that awaits input. If a move or an aim is already open, this call only calls it
// off, and the plan is made on a later call.
void PlayTurn(GameRun& run, const CharacterController& unit) {
    // A press beside the board calls off a move or an aim that was begun.
    if (unit.characterControllerStatus == State::ReadyToMove ||
        unit.characterControllerStatus == State::ChoosingAim) {
        return run.Press("BattlePanel/Messagebox");
    }
    const TurnPlan plan = PlanTurn(unit, run);
    if (plan.destination != unit.status.pos) {
        run.Press("ActionMenu/btn_move");
        PressCell(run, plan.destination);
        // The position is compared only after the unit awaits input again, when the walk is over.
        run.WaitUntil("the end of a walk", [&unit] { return unit.AwaitsInput(); });
        if (unit.status.pos != plan.destination)
            throw Fault(unit.characterName + " did not walk to a cell in its range");
    }
    // An index one past the unit's own skills stands for the lent one: with four skills, 0 to 3
    // are its own and 4 is extraSkill.
    const bool lent = plan.skill == unit.csp.activeSkillList.size();
    const std::string skillName =
        (lent ? unit.extraSkill : unit.csp.activeSkillList[plan.skill])->GetClassName();
    run.Press(fmt::format("ActionMenu/{}", lent ? "btn_extraSkill" : kSkillButtons.at(plan.skill)));
    PressCell(run, plan.aim);
    // An aim that was taken ends the wait for input, so a unit that still waits has refused it.
    if (unit.AwaitsInput())
        throw Fault(fmt::format("{} did not take a sound aim for {}", unit.characterName, skillName));
}

}  // namespace

void Deploy(GameRun& run) {
    for (const CharacterPtr& unit : BattleDataHolder::GetAllAlivePlayers()) {
        // A negative y marks a hero who is not on the board. The count is read anew for each hero,
        // so dragging stops as soon as the board is full.
        if (unit->status.pos.y >= 0 || PositionService::GetOnFieldCharacterCount() >= Deployment::kMaxOnField)
            continue;
        const Cell cell = StartingCell(unit->profession);
        const Node* figure = GameRun::Shown(fmt::format("Board/Unit{}", unit->id));
        // A figure that is hidden or wholly covered gives no grip and is not dragged. The check of
        // the position below then reports it, just as it reports a drop that was refused.
        if (const auto grip = figure != nullptr ? HeadlessHost::ReachablePoint(*figure) : std::nullopt)
            run.Drag(*grip, PointOf(cell));
        if (unit->status.pos != cell)
            throw Fault(unit->characterName + " could not be dragged onto the board");
    }
}

void Fight(GameRun& run) {
    if (run.BattleTurns() == 0 && GameRun::IsShown("BattlePanel/PreparePanel")) {
        Deploy(run);
        return run.Press("BattlePanel/BtnStart");
    }
    // If the button cannot be pressed at this moment, the fight simply goes on and giving up is
    // tried again on the next call.
    if (run.BattleTurns() >= kLongestFight && run.TryPress("BattlePanel/BtnGiveUp")) {
        ++run.tally.draws;
        return run.Agree();
    }
    const CharacterPtr unit = BattleDataHolder::GetActingCharacter();
    if (unit && unit->AwaitsInput()) return PlayTurn(run, *unit);
    run.Step();
}

// The areas are numbered from 1, so three reserves give a draw from 0 to 2 and an area from 1 to
// 3. The max keeps the range from being empty when the bench is. If the drawn area has no button
// to press, a path that names no area is used instead.
void PickReserve(GameRun& run) {
    const int reserves = static_cast<int>(BattleDataHolder::GetBenches().size());
    if (run.TryPress(
            fmt::format("BenchPanel/AreaRoleSelect{}/BtnConfirm", run.Draw(0, std::max(reserves, 1)) + 1)))
        return;
    run.Press("BenchPanel/BtnConfirm");
}

void CollectTrophy(GameRun& run) {
    if (run.Chance(kAdvertChance) && run.TryPress("TrophyPanel/BtnAd")) run.WatchAdvert();
    run.Press("TrophyPanel/BtnContinue");
}

}  // namespace quorvane::playtest
