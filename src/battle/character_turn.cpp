// A unit's turn from its start to its cast, on either side.
#include "battle/battle_process_service.h"
#include "battle/character_controller.h"
#include "battle/character_view.h"
#include "battle/grid_service.h"
#include "enemies/ai/enemy_ai.h"
#include "foundation/message_queue.h"
#include "foundation/tweens.h"
#include "skills/active/derived_skills.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/resolution/formulas.h"
#include "skills/resolution/units.h"

namespace quorvane {
namespace {

constexpr int kManaPerTurn = 5;
/// What a lost turn costs on top of the delay of the unit's speed.
constexpr int kLostTurnDelay = 5;
/// `EnergyAbsorption` drains one part in this many of each opponent's hit points.
constexpr int kAbsorbedPart = 10;
constexpr float kStepTime = 0.2f;

}  // namespace

// Start-of-turn effects run in a fixed order: buffs, mana, cooldowns, passives. Buffs and passives
// can cost hit points, so a fall is checked after each. Then the turn is lost, handed to the enemy
// AI, or opened to the player.
void CharacterController::TurnToActive() {
    acting_ = true;
    MessageQueue::Send(MessageQueueType::NewTurnStartSignal, id);
    status.defending = false;
    // Kept for later, because a unit that loses its turn still gains mana, cools its skills down
    // and triggers its passives.
    const bool turnIsLost = SettleBuffs(true);
    if (EndTurnIfFallen()) return;

    ChangeMana();
    ShowStatusBar();
    ActiveSkillCoolDown();
    BeginPassiveSkill();
    if (EndTurnIfFallen()) return;

    if (turnIsLost) {
        // No skill is cast on a lost turn, so the unit's next place in the order is set here. The
        // 5 is added to the delay that its speed alone would give.
        const int delay = BattleProcessService::SpeedToDelay(status.GetSpd()) + kLostTurnDelay;
        BattleProcessService::GetInstance().AddDelay(id, delay);
        return EndTurnWithoutCast();
    }
    if (isEnemy) return enemyAI->EnemyAct();
    moved_ = false;
    characterControllerStatus = CharacterControllerStatus::InitChoose;
    ShowSkillIcons(true);
}

bool CharacterController::EndTurnIfFallen() {
    if (status.IsAlive()) return false;
    PlayerDeath();
    // Needed when PlayerDeath ended in a revival, which returns early with the turn still open;
    // the revived unit forfeits it. After a real death the turn is already closed and this does
    // nothing.
    EndTurnWithoutCast();
    return true;
}

void CharacterController::EndTurnWithoutCast() {
    // Clearing acting_ in the same step lets each turn send NextTurn from here at most once,
    // however many paths call this.
    if (std::exchange(acting_, false)) MessageQueue::Notify(MessageQueueType::NextTurn);
}

bool CharacterController::SettleBuffs(bool begining) {
    bool turnIsLost = false;
    BuffList over;
    // Walks a copy, so a buff that changes the list while it settles does not disturb the loop.
    // Expired buffs are gathered and removed together afterwards.
    for (const auto& buff : BuffList(status.buffs)) {
        bool nextTurn = false;
        if (begining ? buff->SettleInTurnBegining(id, nextTurn) : buff->SettleInTurnEnding())
            over.push_back(buff);
        turnIsLost = turnIsLost || nextTurn;
    }
    status.RemoveBuffs(over);
    if (!begining && csp.PassiveSkillContains<DamageGrowing>()) status.AddBuffs(OneBuff<BuffDamageGrowing>());
    return turnIsLost;
}

void CharacterController::ChangeMana() {
    if (csp.energyType == EnergyType::Mana) status.StatusChange({.energyChange = kManaPerTurn});
}

void CharacterController::ActiveSkillCoolDown() {
    for (const auto& skill : csp.activeSkillList) skill->CoolDown();
    // extraSkill is held outside the active skill list and has to be cooled down separately.
    if (extraSkill) extraSkill->CoolDown();
}

void CharacterController::BeginPassiveSkill() {
    if (csp.PassiveSkillContains<SearingAura>())
        CastDerivedSkill(std::make_shared<SearingAuraActive>(id), id);
    if (csp.PassiveSkillContains<EnergyAbsorption>()) AbsorbEnergy();
}

void CharacterController::AbsorbEnergy() {
    int total = 0;
    for (const CharacterPtr& opponent : BattleDataHolder::GetAllAliveOpponents(id)) {
        // The aura may just have left it below 0, and a negative drain would heal it.
        const int drained = std::max(opponent->status.curHP, 0) / kAbsorbedPart;
        ApplyAndShow(opponent->status, {.hpChange = -drained});
        total += drained;
    }
    ApplyAndShow(status, ActiveSkillPublicMethod::CalExtraRecover({.hpChange = total}, nullptr, id, id));
}

// Takes one step and returns; the end of the tween starts the next. The unit's cell changes at
// once, and the figure then glides after it.
void CharacterController::MoveToNeighbour() {
    const Cell from = status.pos;
    const Cell next = tracks.at(moveIndex);
    // Must come before ChangePos, because the direction is found by comparing the next cell with
    // status.pos.
    RefreshDirection(next);
    ChangePos(next);
    if (isEnemy || selected) RetintMove(from);
    animationService->Run(curDir);

    const bool isLastStep = moveIndex + 1 >= std::ssize(tracks);
    if (!isLastStep) ++moveIndex;
    const Vec2 point = GridService::GetInstance().CellToWorld(next);
    // The callback holds the id instead of the unit and looks it up again, so a unit that has left
    // the field during the step simply stops walking.
    AnimationPlayerController::DoMove(view_->Figure(), point, kStepTime, [unitId = id, isLastStep] {
        if (const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(unitId)) {
            isLastStep ? unit->FinishWalk() : unit->MoveToNeighbour();
        }
    });
}

void CharacterController::FinishWalk() { isEnemy ? enemyAI->EnemyCastSkill() : FinishMove(); }

void CharacterController::RetintMove(Cell from) {
    GridService& grid = GridService::GetInstance();
    const DrawColorType plain = isEnemy ? DrawColorType::Enemy : DrawColorType::Origin;
    // The old cell is cleared first, so when both cells are the same the second colour stays.
    grid.DrawColorForSingleGrid(from, DrawColorType::Origin);
    grid.DrawColorForSingleGrid(status.pos, selected ? DrawColorType::Select : plain);
}

void CharacterController::ChangePos(Cell pos) {
    // status.pos follows just when the position table accepts the change, which keeps the two in
    // agreement.
    if (BattleDataHolder::ChangeCharacterPosForDicPos(status.pos, pos, false)) status.pos = pos;
}

void CharacterController::JumpTo(Cell pos) {
    ChangePos(pos);
    PlaceFigure();
    GridService::GetInstance().InitBattleColor();
}

void CharacterController::RefreshDirection(Cell aim) {
    const Cell own = status.pos;
    // The vertical difference wins: from (2,2) towards (5,3) the unit faces Up. Its own cell
    // leaves the direction unchanged.
    if (aim.y != own.y) {
        curDir = aim.y < own.y ? Direction::Down : Direction::Up;
    } else if (aim.x != own.x) {
        curDir = aim.x < own.x ? Direction::Left : Direction::Right;
    }
}

int CharacterController::GetSkillRange(const ActiveSkill& skill) const {
    // A negative range on the skill stands for the unit's own range, buffs included.
    return skill.GetSkillRange() < 0 ? status.GetRange() : skill.GetSkillRange();
}

void CharacterController::AttackAndCast(Cell position) {
    RefreshDirection(position);
    animationService->Attack(curDir, [this] { BeginCastSkill(false); });
}

void CharacterController::BeginCastSkill(bool isDeviedSkill) {
    if (!isDeviedSkill) {
        // From here on it is the skill that ends the turn.
        acting_ = false;
        HideSkillIcons();
        MessageQueue::Send(MessageQueueType::MessageBoxShow, "");
        animationService->Idle(curDir);
        characterControllerStatus = CharacterControllerStatus::Lock;
    }
    // The local pointer keeps the skill alive throughout its cast, even if activeSkill is
    // reassigned meanwhile.
    const std::shared_ptr<ActiveSkill> skill = activeSkill;
    // Unit ids are positive, so an aimId of 0 or less means the target is the cell in aimPos.
    aimId > 0 ? skill->DoCast(aimId) : skill->DoCast(aimPos);
    activeSkill = nullptr;
    // A derived skill is not the end of a turn, and settling here for it would make the buffs run
    // down too soon.
    if (!isDeviedSkill) SettleBuffs(false);
}

void CharacterController::CastDerivedSkill(std::shared_ptr<ActiveSkill> skill, int targetId) {
    // The unit's own skill and aim are set aside and put back afterwards, so a derived cast can
    // happen in the middle of the player's choice or of another cast. A targetId of 0 or less
    // means the unit itself.
    std::shared_ptr<ActiveSkill> ownSkill = std::exchange(activeSkill, std::move(skill));
    const int ownAimId = std::exchange(aimId, targetId > 0 ? targetId : id);
    BeginCastSkill(true);
    activeSkill = std::move(ownSkill);
    aimId = ownAimId;
}

void CharacterController::QueueDerivedSkill(std::shared_ptr<ActiveSkill> skill, int targetId) {
    // A unit whose death has been dealt starts nothing new.
    if (deathDealed_) return;
    if (const CharacterPtr target = BattleDataHolder::GetActiveCharacterById(targetId)) {
        RefreshDirection(target->status.pos);
    }
    // Counts the casts still waiting for their animation, and is lowered when each callback runs,
    // whether or not the skill is then cast.
    ++queuedSkills_;
    animationService->Attack(curDir, [this, skill = std::move(skill), targetId] {
        --queuedSkills_;
        animationService->Idle(curDir);
        // Checked again because the unit may have fallen while the animation played.
        if (status.IsAlive()) CastDerivedSkill(skill, targetId);
    });
}

}  // namespace quorvane
