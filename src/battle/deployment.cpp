// Before the battle: dragging the party's units between the prepare slots and the board.
#include "battle/deployment.h"

#include "battle/character_controller.h"
#include "battle/character_view.h"
#include "battle/grid_service.h"
#include "battle/position_service.h"
#include "engine/scene/scene.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"

namespace quorvane {
namespace {

/// A shorter press is a tap, a longer one a drag.
constexpr double kTapTime = 0.1;
/// A party has fewer heroes than there are slots, so this one is free until the slots are renumbered.
constexpr Cell kSpareSlot = Deployment::PrepareSlot(9);

// Also true when no cells are registered, in which case DropAt ignores the drop.
bool IsBeyondLastRow(Cell cell) {
    return std::ranges::all_of(BattleDataHolder::GetPosSet(), [=](Cell other) { return other.y < cell.y; });
}

}  // namespace

bool Deployment::IsInArea(Cell cell) { return cell.y <= kLastRow && BattleDataHolder::PosSetContains(cell); }

void Deployment::DrawArea() {
    std::vector<Cell> area;
    std::ranges::copy_if(BattleDataHolder::GetPosSet(), std::back_inserter(area), IsInArea);
    GridService::GetInstance().DrawColor(area, DrawColorType::Move);
}

void Deployment::RePositionCharacters() {
    int benchIndex = 0;
    for (const CharacterPtr& unit : BattleDataHolder::GetAllAlivePlayers()) {
        // Waiting units on slots 1, 3 and 9 end on 0, 1 and 2, numbered in list order and not by
        // their old slots.
        if (unit->status.pos.y < 0) unit->DeployAt(PrepareSlot(benchIndex++));
    }
}

void CharacterController::DeployAt(Cell pos) {
    // Look up the occupant before the position table changes. It then takes this unit's old cell,
    // which must be read before `status.pos` is overwritten: moving from (2, 1) to an occupied (0,
    // 0) sends the other to (2, 1).
    const CharacterPtr other = BattleDataHolder::GetActiveCharacterByPos(pos);
    BattleDataHolder::ChangeCharacterPosForDicPos(status.pos, pos, true);
    if (other) {
        other->status.pos = status.pos;
        other->PlaceFigure();
    }
    status.pos = pos;
    PlaceFigure();
}

void CharacterController::ListenForDeployment() {
    // The figure takes no pointer once it is destroyed, and that happens before its unit is dropped.
    Node& figure = view_->Figure();
    figure.onPress = [this](Vec2) { clickTime_ = Scene::Current().Time(); };
    figure.onDrag = [this](Vec2 point) { DragFigure(point); };
    figure.onRelease = [this](Vec2) { ReleaseFigure(); };
}

bool CharacterController::IsTap() const { return Scene::Current().Time() - clickTime_ < kTapTime; }

void CharacterController::DragFigure(Vec2 point) {
    if (isEnemy || IsTap()) return;
    view_->Carry(point);
    GridService& grid = GridService::GetInstance();
    // Redrawing the whole area wipes the highlight of the cell dragged over before, so the single
    // cell must be tinted afterwards.
    Deployment::DrawArea();
    if (const Cell cell = grid.WorldToCell(point); Deployment::IsInArea(cell)) {
        grid.DrawColorForSingleGrid(cell, DrawColorType::Drag);
    }
}

void CharacterController::ReleaseFigure() {
    // A tap never carried the figure, because DragFigure ignores the same span of time, so nothing
    // has to be put back.
    if (IsTap()) {
        if (BattleDataHolder::CharacterDeatilOpened()) return;
        return EventCenter::Broadcast(EventDefine::OpenCharacterDetailPanel, id);
    }
    Deployment::DrawArea();
    if (isEnemy) return;
    DropAt(GridService::GetInstance().WorldToCell(view_->Figure().WorldPosition()));
    // DropAt may refuse the cell and leave `status.pos` as it was; this takes the figure off the
    // pointer in that case too.
    PlaceFigure();
}

void CharacterController::DropAt(Cell cell) {
    const bool waiting = status.pos.y < 0;
    const int onField = PositionService::GetOnFieldCharacterCount();
    if (IsBeyondLastRow(cell) || (cell.y < 0 && waiting)) return;
    if (cell.y < 0) {
        if (onField <= 1) return ShowTip("场上最少保留一名角色");
        cell = kSpareSlot;
    } else if (!Deployment::IsInArea(cell)) {
        return ShowTip("请在绿色范围内布阵");
    } else if (!waiting || !BattleDataHolder::IsFreePos(cell)) {
        return DeployAt(cell);
    } else if (onField >= Deployment::kMaxOnField) {
        return ShowTip("超过上场人员限制");
    }
    DeployAt(cell);
    // Only moves that add a unit to the waiting ones or take one away get here; the spare slot or
    // the gap has to be closed.
    EventCenter::Broadcast(EventDefine::RePositionCharactersInPrepare);
}

}  // namespace quorvane
