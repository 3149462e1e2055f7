/*
 * Runs the map screen of a journey: a roll of the dice becomes a chain of single steps, and the
 * square at its end becomes a battle, a panel or nothing. `ProcessEvent` opens a stop and
 * `EventEndding` closes it, which frees the dice or leads straight on to the last stop of the
 * page. What must survive a restart is in the shared journey data, above all `eventProcessing`,
 * which says that a stop is open. A new stop is saved before its screen opens, so that
 * `GenerateNewMap` can open it again after loading.
 */
#include "journey/journey_controller.h"

#include <fmt/format.h>

#include "enemies/encounters/enemy_group_dispatcher.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/common_util.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "foundation/tweens.h"
#include "gamedata/battle_level_config.h"
#include "gamedata/records/storage.h"
#include "journey/journey_map_service.h"

namespace quorvane {
namespace {

using JourneyMapService::GetMapGridType;
using JourneyMapService::kLastGrid;

constexpr float kRollTime = 1;
constexpr float kChangeDiceTimeInterval = 0.1f;
constexpr float kStepTime = 0.5f;

// Compares the places of this square and the next, so it must not be asked about the last square.
// Equal columns count as a step up; no step leads down.
Direction DirectionOfStep(int from) {
    const int sideways = JourneyMapService::GridPlace(from + 1).x - JourneyMapService::GridPlace(from).x;
    if (sideways == 0) return Direction::Up;
    return sideways > 0 ? Direction::Right : Direction::Left;
}

}  // namespace

JourneyController::JourneyController(Node& node, Node& journeyPopUpPanel, const Node& lootBox)
    : Component(node), view_(node), journeyPopUpPanel_(journeyPopUpPanel), lootBox_(lootBox) {
    WireButtons();
    Subscribe();
    // The screen stays hidden until one of the events subscribed to above shows it.
    node.Hide();
}

void JourneyController::WireButtons() {
    view_.btnRollDice.onClick = [this] { RollDice(); };
    // Blocked only while the dice spin, so the team can still be looked at during the walk.
    view_.btnTeamDetail.onClick = [this] {
        if (!diceAnimationPlaying_) EventCenter::Broadcast(EventDefine::OpenTeamDetailPanel);
    };
    view_.btnOpenBox.onClick = [this] {
        if (!IsUnderWay()) EventCenter::Broadcast(EventDefine::OpenJourneyBoxPanel);
    };
    view_.btnReturn.onClick = [this] {
        if (!IsUnderWay()) EndJourney();
    };
}

void JourneyController::Subscribe() {
    using namespace EventDefine;
    // Names that are also methods of this class need the `EventDefine::` in front, since inside a
    // member function the method would be found first.
    EventCenter::AddListener(EventDefine::GenerateNewMap, this, &JourneyController::GenerateNewMap);
    EventCenter::AddListener(ReturnToJourneyMap, this, &JourneyController::ShowJourneyMap);
    for (const auto& closed :
         {CloseRuneShopPanel, CloseTrainPanel, CloseTavernPanel, CloseJourneyEventPanel}) {
        // Closing any of these panels ends the stop that opened it.
        EventCenter::AddListener(closed, this, &JourneyController::EventEndding);
    }
    // A town only picks what comes next: the chosen type is handled as if the captain had landed
    // on it.
    EventCenter::AddListener(TownEventChoosed, *this, [this](MapGridType type) { ProcessEvent(type); });
    EventCenter::AddListener(EventDefine::RefreshScoreRecord, this, &JourneyController::RefreshScoreRecord);
    EventCenter::AddListener(RefreshJourneyRedDot, this, &JourneyController::ShowRedDot);
    EventCenter::AddListener(EventDefine::EndJourney, this, &JourneyController::EndJourney);
}

void JourneyController::Update(float deltaTime) {
    if (diceAnimationPlaying_) ShowDiceAnimation(deltaTime);
    if (animationService_) animationService_->ShowAnimation(deltaTime);
    view_.journeyMap.HideIconUnderCaptain();
    // Set from the flag in every frame, so code that opens or ends a stop need not think of the
    // shade.
    view_.shade.SetActive(journey_.eventProcessing);
}

void JourneyController::GenerateNewMap(NewJourneyType newMapType) {
    GetNode().Show();
    PlayMusic(MusicType::GrassLandRan);
    // A page change keeps the captain's picture and animation. Both other cases must set them up,
    // because the walk uses `animationService_` without testing it.
    if (newMapType != NewJourneyType::PageChange) ShowCaptain();
    // A loaded map keeps its square, its squares' types and its open stop. Any other starts at
    // square 0 and is saved at once, so that a restart finds the same page.
    if (newMapType != NewJourneyType::LoadMap) {
        journey_.currentGridIndex = 0;
        journey_.eventProcessing = false;
        JourneyMapService::RandomGridEvent();
        Storage::SaveJourneyAsJsonToFile();
    }
    view_.journeyMap.GenerateNewMapGrids();
    view_.journeyMap.captain.position = view_.journeyMap.FootingOf(journey_.currentGridIndex);
    RefreshScoreRecord();

    // Comes before the check for an open stop: arriving at the end of the last map sets both
    // flags, and the result must win.
    if (journey_.showJourneyResult) return EventCenter::Broadcast(EventDefine::OpenJourneyResultPanel);
    // Opens again the stop that was under way when the journey was saved.
    if (journey_.eventProcessing) ProcessEvent(GetMapGridType(journey_.currentGridIndex), /*save=*/false);
    ShowRedDot();
}

void JourneyController::ShowCaptain() {
    const Role& captain = *journey_.captain;
    Image& figure = view_.journeyMap.captain;
    view_.btnTeamDetail.Set(captain.rsp.portrait, captain.profession);
    figure.sprite = captain.rsp.sprites[0];
    animationService_.emplace(captain.rsp.sprites, [&figure](Sprite frame) { figure.sprite = frame; });
    // These are the directions that `DirectionOfStep` can give. `Down` is left out because the
    // captain only stands that way. Fetching the frames early spares the first steps the wait.
    for (const Direction way : {Direction::Right, Direction::Up, Direction::Left}) {
        for (const Sprite frame : animationService_->FramesOf(AnimationStatus::Running, way)) {
            Host::Current().Prefetch(frame, figure.scale.x);
        }
    }
}

// Coming back to the map counts as the end of the stop. The screen must be shown first, because
// `EventEndding` may start the boss battle, which hides it again.
void JourneyController::ShowJourneyMap() {
    GetNode().Show();
    RefreshScoreRecord();
    EventEndding();
    PlayMusic(MusicType::GrassLandRan);
}

void JourneyController::RefreshScoreRecord() const {
    view_.txtLevel.text = fmt::format("Level.{}", journey_.level);
    view_.txtDifficulty.text = fmt::format("难度:{}", journey_.journeyLevel);
    view_.txtGold.text = std::to_string(journey_.gold);
    view_.txtMap.text = fmt::format("{}/{}", journey_.currentMap, journey_.maxMap);
}

void JourneyController::ShowRedDot() const {
    view_.imgRedDot.SetActive(
        std::ranges::any_of(journey_.roleList, [](const auto& role) { return role->skillLeft > 0; }));
}

// Only switches screens; this method itself neither pays out nor drops the journey.
void JourneyController::EndJourney() const {
    EventCenter::Broadcast(EventDefine::OpenGamePanel);
    HideWithPopUps();
}

void JourneyController::HideWithPopUps() const {
    for (const auto& panel : journeyPopUpPanel_.Children()) panel->Hide();
    GetNode().Hide();
}

void JourneyController::RollDice() {
    if (IsUnderWay() || journey_.eventProcessing || journey_.showJourneyResult || lootBox_.IsShown()) return;
    diceAnimationPlaying_ = true;
    // One counts the time left, the other is the mark it must fall to before the die changes. As
    // both start equal, the die changes in the very first frame.
    showAnimationTime_ = nextChangeDiceTime_ = kRollTime;
}

void JourneyController::ShowDiceAnimation(float deltaTime) {
    // Drawn in every frame but shown only about every tenth of a second. The draw of the last
    // frame is always shown and is the one that is walked.
    const int face = CommonUtil::GetRandomInt(0, VarsManager::Dices.count);
    showAnimationTime_ -= deltaTime;
    diceAnimationPlaying_ = showAnimationTime_ >= 0;
    if (showAnimationTime_ <= nextChangeDiceTime_ || !diceAnimationPlaying_) {
        view_.btnRollDice.glyph.sprite = VarsManager::Dices[face];
        nextChangeDiceTime_ -= kChangeDiceTimeInterval;
    }
    // The face counts from 0, and `MoveToNext` takes one step more than its argument: face 0 walks
    // one square. With 3 squares left the argument is at most 2, so the walk ends on the last
    // square. On the last square itself it is -1, which takes no step and handles that square
    // again.
    if (!diceAnimationPlaying_) MoveToNext(std::min(face, kLastGrid - journey_.currentGridIndex - 1));
}

// Takes one step and calls itself when the move is done, with one step less. Below 0 the walk is
// over and the square under the captain is handled.
void JourneyController::MoveToNext(int pointLeft) {
    moving_ = pointLeft >= 0;
    if (!moving_) {
        animationService_->Idle(Direction::Down);
        if (!journey_.showJourneyResult) ProcessEvent(GetMapGridType(journey_.currentGridIndex));
        return;
    }
    // The direction must be taken before the next line advances the index, or it would be that of
    // the following step.
    animationService_->Run(DirectionOfStep(journey_.currentGridIndex));
    const Vec2 next = view_.journeyMap.FootingOf(++journey_.currentGridIndex);
    AnimationPlayerController::DoAnchorMove(view_.journeyMap.captain, next, kStepTime,
                                            [this, pointLeft] { MoveToNext(pointLeft - 1); });
}

void JourneyController::ProcessEvent(MapGridType type, bool save) {
    const bool battle = IsBattle(type);
    // A branch road on the last map has nowhere to lead, so it ends the journey as a success
    // instead of offering a way.
    const bool arrived = type == MapGridType::BranchRoad && journey_.currentMap == journey_.maxMap;
    // Set before the save, so that a restart knows whether a stop was open. A blank square leaves
    // the dice free.
    journey_.eventProcessing = type != MapGridType::Blank;
    // An encounter once chosen stays, so that no restart can swap it for an easier one.
    if (battle && journey_.enemyGroupId == 0) {
        journey_.enemyGroupId = EnemyGroupDispatcher::GetEnemyGroupForMapId(journey_.bossEvent);
    }
    if (arrived) journey_.showJourneyResult = journey_.journeySuccess = true;
    // Saves before any screen opens, so a restart in mid-battle comes back to the same encounter.
    // Arriving is saved even if the caller asked for no save, because the result was set just
    // above.
    if (save || arrived) Storage::SaveJourneyAsJsonToFile();

    if (battle) return BeginBattle();
    if (arrived) return EventCenter::Broadcast(EventDefine::OpenJourneyResultPanel);
    OpenStop(type);
}

// A boss square is a fight only while `bossEvent` is set; otherwise `OpenStop` opens the town
// panel for it.
bool JourneyController::IsBattle(MapGridType type) const {
    return type == MapGridType::NormalMonster || type == MapGridType::EliteMonster ||
           (type == MapGridType::BossMonster && journey_.bossEvent);
}

void JourneyController::BeginBattle() const {
    // The sheets may be open during the walk, and nobody is to be fired in mid-battle.
    DismissQuestion();
    HideWithPopUps();
    MessageQueue::Send(MessageQueueType::BattleBeginPrepared,
                       {.enemyGroup = EnemyGroupDispatcher::EnemyGroupById(journey_.enemyGroupId)});
}

void JourneyController::OpenStop(MapGridType type) {
    switch (type) {
        // Both squares share one panel, and the flag tells it which of the two was reached.
        case MapGridType::BossMonster: return EventCenter::Broadcast(EventDefine::OpenTownPanel, true);
        case MapGridType::Town: return EventCenter::Broadcast(EventDefine::OpenTownPanel, false);
        // Healing is left to the callback, which also ends the stop.
        case MapGridType::Rebirth: return Inform("所有队员的状态已经恢复！", [this] { Rebirth(); });
        case MapGridType::RuneShop: return EventCenter::Broadcast(EventDefine::OpenRuneShopPanel);
        case MapGridType::Tavern: return EventCenter::Broadcast(EventDefine::OpenTavernPanel);
        case MapGridType::JourneyEvent: return EventCenter::Broadcast(EventDefine::OpenJourneyEventPanel);
        case MapGridType::BranchRoad: return EventCenter::Broadcast(EventDefine::OpenChooseWayPanel);
        case MapGridType::Trainer:
            // Set here, so that it is also set when the stop is opened again after loading.
            journey_.training = true;
            DismissQuestion();  // It may be about firing a hero, which the trainer forbids.
            return EventCenter::Broadcast(EventDefine::OpenTrainPanel);
        // A blank square ends here with nothing to open.
        default: return;
    }
}

void JourneyController::Rebirth() {
    for (const auto& role : journey_.roleList) role->Restore();
    EventEndding();
}

void JourneyController::EventEndding() {
    journey_.eventProcessing = false;
    // The last square leads on to one more stop after its own: closing a shop there brings the
    // boss if `bossEvent` is set, or else the choice of the way. A journey that already has its
    // result goes no further.
    const bool pageEnds = journey_.bossEvent || journey_.currentGridIndex == kLastGrid;
    if (pageEnds && !journey_.showJourneyResult) {
        const MapGridType next = journey_.bossEvent ? MapGridType::BossMonster : MapGridType::BranchRoad;
        // Written into the map before `ProcessEvent` saves, so that a restart opens this next stop
        // and not the finished one again.
        journey_.dicMapGridType[journey_.currentGridIndex] = next;
        ProcessEvent(next);
    } else {
        // Needed only here, as `ProcessEvent` does the saving in the other branch.
        Storage::SaveJourneyAsJsonToFile();
    }
    // The stop may have changed the heroes' unspent skill points.
    ShowRedDot();
}

}  // namespace quorvane
