// A unit's fall: revival, the passives that answer a death, and leaving the field.
#include "battle/battle_process_service.h"
#include "battle/character_controller.h"
#include "battle/character_view.h"
#include "battle/grid_service.h"
#include "battle/threat_service.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "foundation/numbers.h"
#include "skills/active/derived_skills.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/rune_skills.h"

namespace quorvane {
namespace {

constexpr float kRevivedShare = 0.6f;
constexpr int kDivisionGenerations = 2;
constexpr int kDivisionCopies = 2;

/// With the last shadow gone, its lords turn on themselves.
void WeakenShadowLords(const CharacterList& teammates) {
    const auto isShadow = [](const CharacterPtr& unit) { return unit->csp.PassiveSkillContains<Shadow>(); };
    if (std::ranges::any_of(teammates, isShadow)) return;
    for (const CharacterPtr& unit : teammates) {
        if (unit->csp.PassiveSkillContains<ShadowLord>()) unit->status.AddBuffs(OneBuff<ShadowAutophagy>());
    }
}

}  // namespace

void CharacterController::PlayerDeath() {
    // The flag is tested before Revive, so a unit whose death has been dealt can no longer come
    // back, however often this is called. A successful revival returns with the flag still false,
    // which leaves the unit able to die later.
    if (deathDealed_ || Revive()) return;
    // Set ahead of OnDeath, so that a death passive that led back here for the same unit would
    // stop at the check above.
    deathDealed_ = true;
    OnDeath();

    if (isEnemy || selected)
        GridService::GetInstance().DrawColorForSingleGrid(status.pos, DrawColorType::Origin);
    // Looked up while the id still belongs to an active unit, since the lists of the dead and of
    // those to be replaced need it and RecycleActiveCharacter comes in between.
    const CharacterPtr self = BattleDataHolder::GetActiveCharacterById(id);
    BattleDataHolder::AddDeadPlayer(self);
    BattleProcessService::GetInstance().RemoveCharacter(id);
    ThreatService::GetInstance().RemoveCharacter(id);
    BattleDataHolder::RecycleActiveCharacter(id);
    // Enemies and summoned units leave no gap to fill, and an empty bench has nobody to offer.
    if (!isEnemy && summonerId <= 0 && !BattleDataHolder::GetBenches().empty()) {
        BattleDataHolder::AddCharacterToTransform(self);
        MessageQueue::Notify(MessageQueueType::SelectBench);
    }

    // Whatever the unit was about to do will not happen, and must not hold up the turn.
    EndTurnWithoutCast();
    StopActing();
}

bool CharacterController::Revive() {
    // Both the rune set at its top tier and the buff are needed. The buff goes with all the others
    // below, so each one pays for a single revival.
    if (csp.GetRuneLevel<RuneSkillJuXiang>() != kRuneTierCount || !status.GetBuffByType<BuffJuXiang>())
        return false;
    view_->ShowJuXiangAnimation();
    PlaySound(SoundManager::revive);
    // Read before the buffs are dropped, so their bonus to the maximum counts. A maximum of 101
    // gives 60, as the fraction is cut off.
    status.curHP = Truncate(static_cast<float>(status.GetMaxHP()) * kRevivedShare);
    status.curEnergy = 0;
    status.RemoveBuffs(status.buffs);
    return true;
}

// PlayerDeath runs this before it takes the unit off the field, so the derived skill and the
// copies can still refer to it by id.
void CharacterController::OnDeath() {
    if (csp.PassiveSkillContains<UnitedAgainstCommonEnemy>()) {
        for (const CharacterPtr& teammate : BattleDataHolder::GetAllAliveTeammates(id, false)) {
            teammate->status.AddBuffs(OneBuff<BuffUnitedAgainstCommonEnemy>());
        }
    }
    if (csp.PassiveSkillContains<SelfExplosion>())
        CastDerivedSkill(std::make_shared<SelfExplosionActive>(id), id);
    if (csp.PassiveSkillContains<Shadow>())
        WeakenShadowLords(BattleDataHolder::GetAllAliveTeammates(id, false));
    if (csp.PassiveSkillContains<Division>()) Divide();
}

void CharacterController::Divide() {
    const auto mark = status.GetBuffByType<BuffDivision>();
    // An unmarked unit starts at 2. Its copies carry 1, theirs carry 0, and a unit marked 0 leaves
    // none, so the splitting ends after two generations.
    const int times = mark ? mark->GetTimes() : kDivisionGenerations;
    if (times <= 0) return;
    for (int attempt = 0; attempt < kDivisionCopies; ++attempt) {
        const std::optional<Cell> cell = BattleDataHolder::GetRandomFreePos();
        // A full board ends the division early, with one copy or none.
        if (!cell) return;
        const CharacterPtr copy = std::make_shared<DivisionDerived>(id)->CreaterDivision(*cell);
        copy->status.AddBuffs(OneBuff<BuffDivision>(times - 1));
    }
}

}  // namespace quorvane
