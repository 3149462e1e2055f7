// A party unit's turn: the player's choice of a move, a skill and an aim.
#include <optional>

#include "battle/action_menu_view.h"
#include "battle/board_view.h"
#include "battle/character_controller.h"
#include "battle/grid_service.h"
#include "battle/position_service.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "skills/active/active_skill.h"

namespace quorvane {
namespace {

using State = CharacterControllerStatus;
using Refusal = std::optional<std::string>;

constexpr const char* kMustAimAtEnemy = "必须以<color=red>敌方</color>为目标";
constexpr const char* kMustAimAtOwnSide = "必须以<color=green>己方</color>单位为目标";
constexpr const char* kOutOfRange = "超出范围";

// An empty Refusal means the aim is allowed; the reason is used just when it is not.
Refusal Unless(bool allowed, const char* reason) { return allowed ? std::nullopt : Refusal(reason); }

/// Why the skill cannot be aimed at that unit; none if it can.
Refusal RefuseAim(const ActiveSkill& skill, const CharacterController& self,
                  const CharacterController& target) {
    // Self, FriendlyAll and EnemyAll ignore the distance; the other aims at a unit test it.
    const bool inRange =
        PositionService::GetDistance(self.status.pos, target.status.pos) <= self.GetSkillRange(skill);
    switch (skill.GetAimType()) {
        case AimType::Self: return Unless(&target == &self, "必须以<color=red>自己</color>为目标");
        case AimType::FriendlyAll: return Unless(!target.isEnemy, "必须以<color=red>友方</color>为目标");
        case AimType::EnemyAll: return Unless(target.isEnemy, kMustAimAtEnemy);
        // The side is checked before the distance, so a distant unit of the wrong side is refused
        // for its side.
        case AimType::Enemy: return target.isEnemy ? Unless(inRange, "超出攻击范围") : kMustAimAtEnemy;
        case AimType::Friendly: return target.isEnemy ? kMustAimAtOwnSide : Unless(inRange, kOutOfRange);
        case AimType::PartnerMana:
            if (target.isEnemy) return kMustAimAtOwnSide;
            if (&target == &self) return "不能以自己为目标";
            if (target.csp.energyType != EnergyType::Mana) return "必须以魔法单位为目标";
            return Unless(inRange, kOutOfRange);
        case AimType::SpecificObjectives: {
            if (!inRange) return kOutOfRange;
            std::string reason;
            return skill.JudgeSpecificObjectives(target.id, reason) ? std::nullopt : Refusal(reason);
        }
        // Reached by aims that do not take a unit, such as OpenSpace. AimAtUnit returns before
        // calling this for Partner and Position.
        default: return "必须以空地为目标";
    }
}

void Inspect(const CharacterController& unit) {
    EventCenter::Broadcast(EventDefine::OpenCharacterDetailPanel, unit.id);
    MessageQueue::Send(MessageQueueType::SelectCharacterInBattleGround, unit.id);
}

ActionMenuView& Menu() { return GridService::GetInstance().GetBoard().actionMenu; }

}  // namespace

bool CharacterController::AwaitsInput() const {
    return characterControllerStatus != State::Prepare && characterControllerStatus != State::Lock;
}

// Routes a press by the state of the turn. The usual path is InitChoose, ReadyToMove, Lock during
// the walk, ChoosingSkill, ChoosingAim, then Lock for the cast. overInterface matters in the two
// states where the action menu is open, so a press on the menu is not also taken as one on the
// board behind it.
void CharacterController::PressBoard(Cell cell, bool overInterface) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterByPos(cell);
    switch (characterControllerStatus) {
        case State::InitChoose:
            if (unit && !overInterface) Inspect(*unit);
            break;
        case State::ReadyToMove: ChooseDestination(cell); break;
        case State::ChoosingSkill:
            // Pressing an empty cell after the walk takes the walk back.
            if (!overInterface) unit ? Inspect(*unit) : UndoMove();
            break;
        case State::ChoosingAim: unit ? AimAtUnit(*unit) : AimAtEmptyCell(cell); break;
        default: break;
    }
}

void CharacterController::ShowSkillIcons(bool showMove) {
    // The menu closes whenever this unit stops waiting for the player, so it never outlives the unit.
    const auto actionOf = [this](const std::shared_ptr<ActiveSkill>& skill) -> ActionMenuView::Action {
        // CanCast is sampled when the menu opens. PrepareCastSkill asks again on the press and can
        // then give the reason for a refusal.
        return {skill->GetSkillSprite(), skill->GetSkillName(), skill->CanCast(),
                [this, skill] { PrepareCastSkill(skill); }};
    };
    ActionMenuView::Actions actions;
    if (showMove) actions.move = [this] { PrepareMove(); };
    for (const auto& skill : csp.activeSkillList) actions.skills.push_back(actionOf(skill));
    if (extraSkill) actions.extraSkill = actionOf(extraSkill);
    Menu().Open(GridService::GetInstance().CellToWorld(status.pos), std::move(actions));
}

void CharacterController::HideSkillIcons() { Menu().Hide(); }

void CharacterController::PrepareMove() {
    characterControllerStatus = State::ReadyToMove;
    HideSkillIcons();
    GridService::GetInstance().DrawColor(PositionService::GetMoveRange(status.pos, status.GetMove()),
                                         DrawColorType::Move);
}

void CharacterController::ChooseDestination(Cell cell) {
    // Kept for UndoMove, which must know where the walk began.
    curPos_ = status.pos;
    // Choosing the unit's own cell is a walk of no steps: it counts as moved and leads on to the
    // skills.
    if (cell == status.pos) return FinishMove();
    // With moved_ still false, a cell out of reach leads back to InitChoose.
    if (!Move(cell)) ReturnToPreStep();
}

bool CharacterController::Move(Cell aim) {
    auto track = PositionService::GetMoveTrack(status.pos, aim, 0);
    // The track holds one cell per step, so a unit with a move of 3 is refused a track of 4.
    // Nothing has been changed by then, and the caller can go back a step.
    if (!track || track->empty() || std::ssize(*track) > status.GetMove()) return false;
    // Presses are ignored from here until FinishMove, which the last step calls through
    // FinishWalk.
    characterControllerStatus = State::Lock;
    tracks = std::move(*track);
    moveIndex = 0;
    MoveToNeighbour();
    return true;
}

void CharacterController::FinishMove() {
    tracks.clear();
    moveIndex = 0;
    animationService->Idle(curDir);
    // Must precede ReturnToPreStep, which reads it to choose between the skills and the start of
    // the turn.
    moved_ = true;
    ReturnToPreStep();
}

// The jump comes before PrepareMove for two reasons: the range is measured from status.pos, and
// JumpTo resets the board's colours, which would wipe out a range already drawn.
void CharacterController::UndoMove() {
    moved_ = false;
    JumpTo(curPos_);
    PrepareMove();
}

void CharacterController::PrepareCastSkill(const std::shared_ptr<ActiveSkill>& skill) {
    // A refusal leaves the state and the menu as they are, so the player can pick another skill at
    // once.
    if (std::string reason; !skill->CanCastWithReason(reason)) return ShowTip(reason);
    activeSkill = skill;
    HideSkillIcons();
    GridService::GetInstance().DrawColor(
        PositionService::GetSkillRange(status.pos, GetSkillRange(*skill), skill->GetAimType()),
        DrawColorType::Skill);
    characterControllerStatus = State::ChoosingAim;
    MessageQueue::Send(MessageQueueType::MessageBoxShow, skill->GetSkillDescription());
}

// An OpenSpace skill is cast if the cell is in range and PosSetContains accepts it. Otherwise the
// aim is dropped and the turn goes back a step, which is also how pressing empty ground cancels a
// skill meant for a unit.
void CharacterController::AimAtEmptyCell(Cell cell) {
    if (activeSkill->GetAimType() == AimType::OpenSpace) {
        if (PositionService::GetDistance(status.pos, cell) > GetSkillRange(*activeSkill)) {
            ShowTip("超出技能范围");
        } else if (BattleDataHolder::PosSetContains(cell)) {
            aimPos = cell;
            // The -1 tells BeginCastSkill to cast at aimPos instead of at a unit, so aimPos has to
            // be set first.
            return SelectedSkill(-1, cell);
        }
    }
    ReturnToPreStep();
}

void CharacterController::AimAtUnit(const CharacterController& target) {
    const AimType aimType = activeSkill->GetAimType();
    // These aims ignore a press on a unit and stay open, without a tip.
    if (aimType == AimType::Partner || aimType == AimType::Position) return;
    const Refusal refusal = RefuseAim(*activeSkill, *this, target);
    if (!refusal) return SelectedSkill(target.id, target.status.pos);
    ShowTip(*refusal);
    // After other refusals the aim stays open for another try.
    if (aimType == AimType::OpenSpace) ReturnToPreStep();
}

void CharacterController::SelectedSkill(int targetId, Cell position) {
    aimId = targetId;
    // Locked before the attack animation starts, because the cast happens when that ends and a
    // press in between could change the aim.
    characterControllerStatus = State::Lock;
    GridService::GetInstance().InitBattleColor();
    AttackAndCast(position);
}

// Goes back to the skills after a walk, or to the start of the turn before one. The move is
// offered again just in the latter case.
void CharacterController::ReturnToPreStep() {
    characterControllerStatus = moved_ ? State::ChoosingSkill : State::InitChoose;
    ShowSkillIcons(!moved_);
    GridService::GetInstance().InitBattleColor();
    MessageQueue::Send(MessageQueueType::MessageBoxShow, "");
}

void CharacterController::CharacterSelected(int unitId, bool select) {
    // A fallen unit ignores this, so its cell is not tinted again after PlayerDeath has cleared
    // it.
    if (unitId != id || deathDealed_) return;
    selected = select;
    RetintMove(status.pos);
}

}  // namespace quorvane
