// How a unit is bound to its role, enters the battle and leaves the screen.
#include "battle/character_controller.h"

#include "battle/battle_process_service.h"
#include "battle/character_view.h"
#include "battle/grid_service.h"
#include "battle/threat_service.h"
#include "enemies/ai/enemy_ai.h"
#include "engine/log.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "gamedata/role.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"

namespace quorvane {

// The view's initializer can use `id` because that member is declared, and so initialized, before
// it. The listener added here stays until LeaveScreen removes it.
CharacterController::CharacterController(int unitId, Cell pos, Sprite image, Color tint)
    : id(unitId),
      view_(std::make_unique<CharacterView>(GridService::GetInstance().GetBoard(), id, image, tint)) {
    status.pos = pos;
    EventCenter::AddListener(EventDefine::SelectCharacterInDelayScroll, this,
                             &CharacterController::CharacterSelected);
}

// Defined here, where CharacterView is a complete type, as deleting through the unique_ptr
// requires.
CharacterController::~CharacterController() = default;

void CharacterController::Init(std::shared_ptr<Role> unitRole, Cell pos, bool isTotem) {
    role = std::move(unitRole);
    enemyAI = role->enemyAI;
    // The side follows from the role alone: a role with a decision object makes an enemy.
    isEnemy = enemyAI != nullptr;
    characterName = role->name;
    profession = role->profession;
    // Replaces the whole status, including the cell set by the constructor, so the cell is passed
    // again.
    status = CharacterStatus(role->roleStatus, id, pos);
    csp = CharacterStandardProperty(*role, id);
    if (isTotem) {
        animationService =
            std::make_unique<TotemCharacterAnimationServiceImpl>(csp.sprites, view_->Renderer());
    } else {
        animationService =
            std::make_unique<NormalCharacterAnimationServiceImpl>(csp.sprites, view_->Renderer());
    }

    view_->InitBar(isEnemy, csp.energyType);
    ShowStatusBar();
    PlaceFigure();
    ListenForDeployment();
    // A unit on a negative row leaves this to StartBattle.
    if (pos.y >= 0) PrefetchFrames();

    // Runs last, when status, properties and view are ready for the decision object. On failure
    // the unit loses both its registration and its figure, but the object itself remains with
    // whoever holds it.
    if (isEnemy && !enemyAI->Init(id)) {
        LogError("创建敌人失败");
        BattleDataHolder::RecycleActiveCharacter(id);
        LeaveScreen();
    }
}

void CharacterController::StartBattle(bool isTotem) {
    // Stops a unit that Init has just taken off the field; its view is gone, and the calls below
    // would go through a null pointer.
    if (!BattleDataHolder::GetActiveCharacterById(id)) return;
    BattleProcessService::GetInstance().AddNewCharacterController(id, isTotem);
    ThreatService::GetInstance().AddCharacter(id);
    characterControllerStatus = CharacterControllerStatus::Lock;
    view_->StopTakingPointer();
    PrefetchFrames();
    AddBattleStartBuffs();
    GridService::GetInstance().InitBattleColor();
}

void CharacterController::AddBattleStartBuffs() {
    // This rune counts at its top tier alone, while the next one works from tier 1 and passes its
    // tier on to the buff.
    if (csp.GetRuneLevel<RuneSkillJuXiang>() == kRuneTierCount) status.AddBuffs(OneBuff<BuffJuXiang>());
    if (const int tier = csp.GetRuneLevel<RuneSkillJianChiHu>(); tier > 0) {
        status.AddBuffs(OneBuff<BuffJianChiHuSelf>(tier));
    }
    if (csp.PassiveSkillContains<CriticalFocus>()) status.AddBuffs(OneBuff<BuffCriticalFocus>());
    if (csp.PassiveSkillContains<CriticalAscension>()) status.AddBuffs(OneBuff<BuffCriticalAscension>());
    if (csp.PassiveSkillContains<AgileDodge>()) status.AddBuffs(OneBuff<BuffAgileDodge>());
}

void CharacterController::SetExtraSkill(std::shared_ptr<ActiveSkill> skill) { extraSkill = std::move(skill); }

void CharacterController::StopActing() {
    if (AwaitsInput()) HideSkillIcons();
    characterControllerStatus = CharacterControllerStatus::Lock;
    acting_ = false;
    // Cancel below drops the waiting callbacks without running them, so the count is cleared by
    // hand; left above 0, it would keep HasQueuedSkill true.
    queuedSkills_ = 0;
    // There is no animator before Init.
    if (animationService) animationService->Cancel();
}

void CharacterController::LeaveScreen() {
    MessageQueue::ClearAllMsgOfId(id);
    // A second call still empties the mailboxes but goes no further. The view must exist while
    // StopActing hides the icons, so it is given up last.
    if (!view_) return;
    StopActing();
    EventCenter::RemoveListener(EventDefine::SelectCharacterInDelayScroll, *this);
    // The member is already null while Destroy runs, and the view object is freed at the end of
    // the statement.
    std::exchange(view_, nullptr)->Destroy();
}

CharacterPtr BringIntoBattle(std::shared_ptr<Role> role, Cell pos, const Arrival& arrival) {
    // Reads the first sprite before the role is moved into Init, so the role needs at least one.
    // Summoner and colour are set before Init, and Init before StartBattle, which uses the speed
    // and runes bound there. The unit is returned even if Init has taken it off the field.
    CharacterPtr unit = BattleDataHolder::CreateNewCharacter(pos, role->rsp.sprites[0], arrival.color);
    unit->summonerId = arrival.summonerId;
    unit->color = arrival.color;
    unit->Init(std::move(role), pos, arrival.isTotem);
    unit->StartBattle(arrival.isTotem);
    return unit;
}

}  // namespace quorvane
