/*
 * Takes a battle through its phases, mostly on messages that Dispatch reads from the mailboxes. A
 * level config sets up the board and its figures, the start button fixes the formation and asks
 * for the first turn, and the end of the fight shows the result. Continuing, restarting, giving up
 * and returning to camp all pass through EndBattle, which clears the screen and the mailboxes. The
 * units themselves live in BattleDataHolder; this class keeps the view, the config for a restart
 * and the state of the reserve picker.
 */
#include "battle/battle_controller.h"

#include "battle/battle_process_service.h"
#include "battle/board_view.h"
#include "battle/character_controller.h"
#include "battle/deployment.h"
#include "battle/grid_service.h"
#include "battle/position_service.h"
#include "battle/threat_service.h"
#include "battle/write_back.h"
#include "enemies/encounters/enemy_group.h"
#include "engine/ui/label.h"
#include "foundation/common_util.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"

namespace quorvane {
namespace {

/// Seconds between a hero's fall and the reserve picker.
constexpr float kReserveDelay = 0.5f;

/// A role that remembers no free cell of the board takes the next prepare slot.
void CreateCharacters(const RoleList& roles) {
    // Advances only for roles that need a slot, because the conditional below evaluates just one
    // branch. If the first and third of three roles find their cells free, the second still gets
    // slot 0. Each role is registered before the next is looked at, so of two that remember the
    // same cell the later one goes to a slot.
    int benchIndex = 0;
    for (const auto& role : roles) {
        const Cell remembered = role->roleStatus.pos;
        const Cell pos =
            BattleDataHolder::IsFreePos(remembered) ? remembered : Deployment::PrepareSlot(benchIndex++);
        BattleDataHolder::CreateNewCharacter(pos, role->rsp.sprites[0])->Init(role, pos, false);
    }
}

/// The party keeps its formation for the next battle, and those who were left out become reserves.
void FixFormation() {
    // The list is a copy, so units can be taken off the field while it is walked.
    for (const CharacterPtr& unit : BattleDataHolder::GetAllAlivePlayers()) {
        unit->role->roleStatus.pos = unit->status.pos;
        // A negative row means that the unit still stands in a prepare slot. That position has
        // been stored in the role as well, so unless the player moves it, the role starts from a
        // slot again next time.
        if (unit->status.pos.y >= 0) continue;
        BattleDataHolder::RecycleActiveCharacter(unit->id);
        BattleDataHolder::AddBench(unit->role);
        unit->LeaveScreen();
    }
    JourneyDataHolder::GetInstance().SortRoles();
}

void LendExtraSkill(const EnemyGroup& enemyGroup) {
    if (!enemyGroup.HasExtraSkill()) return;
    const CharacterPtr priest = BattleDataHolder::FindActiveCharacter(
        [](const CharacterController& unit) { return unit.profession == Profession::Priest; });
    if (priest) priest->SetExtraSkill(enemyGroup.GetExtraSkill(priest->id));
}

// Goes through the units created, not the active ones, so that the figures of fallen units are
// removed too.
void RemoveFigures() {
    for (const CharacterPtr& unit : BattleDataHolder::GetAllCreatedCharacters()) unit->LeaveScreen();
}

/// What one battle has left unread must not act on the next.
void ClearBattleMailboxes() {
    using namespace MessageQueueType;
    // The parameter pack lets each mailbox keep its own type, since BattleBeginPrepared carries a
    // config and BattleEndContinue a text.
    const auto clear = [](auto... mailbox) { (MessageQueue::Clear(mailbox), ...); };
    clear(NextTurn, NewTurnStartSignal, SelectBench, SelectCharacterInBattleGround, MessageBoxShow,
          BattleEnded, BattleEndContinue, BattleRestart, JourneyLose, BattleBeginPrepared);
}

// Between turns no unit is acting, and the press is dropped.
void PressBoard(Vec2 point, bool overInterface) {
    if (const CharacterPtr unit = BattleDataHolder::GetActingCharacter()) {
        unit->PressBoard(GridService::GetInstance().WorldToCell(point), overInterface);
    }
}

}  // namespace

BattleController::BattleController(Node& node, const BattleView& view) : Component(node), view_(view) {
    GridService::GetInstance().SetBoard(view_.board);
    GridService::GetInstance().SetPreparePos(view_.PrepareSlotPoints());
    InitButtons();
    InitBoardInput();
    EventCenter::AddListener(EventDefine::SetBenchSelectingFasle, *this, [this] { benchSelecting_ = false; });
    EventCenter::AddListener(EventDefine::RePositionCharactersInPrepare, *this,
                             Deployment::RePositionCharacters);
    view_.battlePanel.Hide();
}

void BattleController::InitButtons() {
    // The returned handler copies the question and the member pointer, because the parameters of
    // ask are gone by the time of a click. The question is copied only as a pointer, so it must be
    // a string literal or live as long as the button.
    const auto ask = [this](const char* question, void (BattleController::*action)()) {
        return [=, this] { Confirm(question, std::bind_front(action, this)); };
    };
    view_.btnStart.onClick = [this] { StartBattle(); };
    view_.buttons.btnRestart.onClick = ask("确认重新开始？", &BattleController::RestartBattle);
    view_.buttons.btnGiveUp.onClick = ask("确认放弃？", &BattleController::GiveUpBattle);
    view_.buttons.btnReturn.onClick = ask("返回营地？", &BattleController::ReturnToCamp);
}

void BattleController::InitBoardInput() {
    view_.board.onPress = [](Vec2 point) { PressBoard(point, false); };
    // A press on the battle's own furniture still calls off a move or an aim; a modal panel takes it all.
    for (Node* furniture : {&view_.messagebox, &view_.buttons.root}) {
        furniture->onPress = [](Vec2 point) { PressBoard(point, true); };
    }
}

void BattleController::Update(float deltaTime) {
    // Must come before the check below: the message that opens a battle arrives while the panel is
    // still hidden.
    Dispatch();
    if (!view_.battlePanel.IsShown()) return;
    if (prepareToSelect_) WaitForReservePicker(deltaTime);
    // By index, since a cast may summon further units.
    const CharacterList& units = BattleDataHolder::GetAllCreatedCharacters();
    // The count is taken once, so a unit summoned in this loop gets its first Update in the next
    // frame. The list is emptied in BeginBattlePrepared, which Dispatch has finished before the
    // loop starts, so the indices stay valid.
    for (std::size_t i = 0, count = units.size(); i < count; ++i) units[i]->Update(deltaTime);
}

void BattleController::LateUpdate() {
    if (!view_.delayScroll.root.IsShown()) return;
    // The search starts again from the front after each death. PlayerDeath must therefore leave
    // the unit off the field or with IsDeathDealed true, or the loop would find the same unit
    // forever. The lambda captures nothing because FindActiveCharacter takes a plain function
    // pointer.
    const auto hasFallen = [](const CharacterController& unit) {
        return !unit.status.IsAlive() && !unit.IsDeathDealed();
    };
    while (const CharacterPtr unit = BattleDataHolder::FindActiveCharacter(hasFallen)) unit->PlayerDeath();
}

void BattleController::Dispatch() {
    if (const auto config = MessageQueue::Pull(MessageQueueType::BattleBeginPrepared))
        BeginBattlePrepared(*config);
    if (MessageQueue::Receive(MessageQueueType::BattleEnded)) ShowBattleResult();
    if (MessageQueue::Receive(MessageQueueType::JourneyLose)) GiveUpBattle();
    if (const auto updated = MessageQueue::Pull(MessageQueueType::BattleEndContinue)) {
        // Only the exact text TRUE counts as updated; any other text means false.
        BattleEndContinue(*updated == "TRUE", true, ReturnUpperType::JourneyMap);
    }
    if (MessageQueue::Receive(MessageQueueType::BattleRestart)) RestartBattle();
    // The mailbox is read first, so a request that comes while the picker is open is taken and has
    // no effect. A further request during the wait starts the delay again: with one at 0 s and
    // another at 0.3 s, the picker opens at 0.8 s at the earliest.
    if (MessageQueue::Receive(MessageQueueType::SelectBench) && !benchSelecting_) {
        prepareToSelect_ = true;
        deadWaitTime_ = 0;
    }
}

void BattleController::WaitForReservePicker(float deltaTime) {
    deadWaitTime_ += deltaTime;
    // The flag stays set until both conditions are met, so this is tried again in each frame while
    // the panel is shown.
    if (deadWaitTime_ < kReserveDelay || BattleDataHolder::IsActionRunning()) return;
    prepareToSelect_ = false;
    if (const CharacterPtr fallen = BattleDataHolder::NextCharacterToTransform()) {
        // Set before the broadcast, so that a listener which answers at once with
        // SetBenchSelectingFasle has the last word. With no hero to replace, the flag stays false
        // and later requests are still heard.
        benchSelecting_ = true;
        EventCenter::Broadcast(EventDefine::OpenBenchPanel, fallen->id);
    }
}

void BattleController::BeginBattlePrepared(const BattleLevelConfig& map) {
    // Has to precede the reset of the registry, which drops the list through which the old figures
    // are found.
    RemoveFigures();
    BattleDataHolder::InitBattleDataHolder();
    levelConfig_ = map;
    BattleDataHolder::SetEnemyGroup(map.enemyGroup);

    view_.battlePanel.Show();
    view_.btnStart.Show();
    view_.preparePanel.Show();
    view_.buttons.SetInteractable(true);
    EventCenter::Broadcast(EventDefine::InitDelayScroll);

    // CreateCharacters accepts a remembered cell only if it is in the board's cell list, so the
    // grid comes first. The enemies are placed before the party, so a hero whose cell an enemy has
    // taken moves to a prepare slot.
    GridService::GetInstance().DrawGrid(map.width, map.height);
    CreateCharacters(map.enemyGroup->GetEnemys());
    CreateCharacters(JourneyDataHolder::GetInstance().roleList);
    Deployment::DrawArea();

    PlayMusic(MusicType::GrassLandRan);
    ShowTip("<color=red>拖动角色来调整出场和位置</color>");
    ShowTip("<color=red>点击角色可以查看详细信息</color>");
}

void BattleController::StartBattle() {
    if (PositionService::GetOnFieldCharacterCount() <= 0) return ShowTip("开始战斗至少需要一名角色");
    BattleProcessService::GetInstance().NewBattleParpered();
    ThreatService::GetInstance().Init();
    // Everything below relies on the reserves having left the field: they get no statistics entry,
    // cannot be lent the extra skill and are not started.
    FixFormation();
    BattleDataHolder::InitStatistics();
    LendExtraSkill(*levelConfig_.enemyGroup);
    for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters()) unit->StartBattle(false);

    view_.txtMessage.text.clear();
    view_.btnStart.Hide();
    view_.preparePanel.Hide();
    EventCenter::Broadcast(EventDefine::ShowMessageBox);
    // Sent last, when each unit on the field has been started.
    MessageQueue::Notify(MessageQueueType::NextTurn);
}

void BattleController::ShowBattleResult() {
    // From here on only the result and the trophy lead out, or a restart could keep the loot.
    view_.buttons.SetInteractable(false);
    DismissQuestion();
    // Victory means that a unit of the party is still on the field, so a battle that leaves
    // neither side standing is shown as lost.
    EventCenter::Broadcast(EventDefine::ShowBattleResult, !BattleDataHolder::GetAllAlivePlayers().empty());
}

// Leaves the registry's tables filled, so they can still be read after the figures have gone; the
// next BeginBattlePrepared empties them.
void BattleController::EndBattle() {
    view_.messagebox.Hide();
    view_.btnStart.Hide();
    view_.buttons.SetInteractable(false);
    view_.benchPanel.root.Hide();
    for (const auto& popup : view_.popups.Children()) popup->Hide();
    BattleDataHolder::CharacterDeatilOpened() = false;
    EventCenter::Broadcast(EventDefine::StopDelayScroll);

    RemoveFigures();
    CommonUtil::RemoveAllChildren(view_.board.effects);
    prepareToSelect_ = benchSelecting_ = false;
    ClearBattleMailboxes();

    PlayMusic(MusicType::Stop);
    // Follows the clearing of the mailboxes and uses one that is not among those cleared.
    MessageQueue::Notify(MessageQueueType::BattleEndForMonitor);
}

void BattleController::BattleEndContinue(bool updated, bool needCalTrophy, ReturnUpperType returnUpper) {
    EndBattle();
    GridService::GetInstance().ClearAllTiles();
    if (needCalTrophy) WriteBackVictory(updated);
    view_.battlePanel.Hide();
    if (returnUpper == ReturnUpperType::JourneyMap) EventCenter::Broadcast(EventDefine::ReturnToJourneyMap);
}

void BattleController::RestartBattle() {
    EndBattle();
    // Must follow EndBattle, which empties this very mailbox. Dispatch has already passed its
    // check for a new config when it calls this, so the battle is set up by a later Dispatch.
    MessageQueue::Send(MessageQueueType::BattleBeginPrepared, levelConfig_);
}

void BattleController::GiveUpBattle() {
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    // Set before the exit, so that listeners to ReturnToJourneyMap already find the journey lost,
    // and before the save, so that the record includes it.
    journey.showJourneyResult = true;
    journey.journeySuccess = false;
    BattleEndContinue(false, false, ReturnUpperType::JourneyMap);
    Storage::SaveJourneyAsJsonToFile();
    EventCenter::Broadcast(EventDefine::OpenJourneyResultPanel);
}

void BattleController::ReturnToCamp() {
    // Camp as the destination suppresses the return to the journey map; EndJourney leads out
    // instead.
    BattleEndContinue(false, false, ReturnUpperType::Camp);
    EventCenter::Broadcast(EventDefine::EndJourney);
}

}  // namespace quorvane
