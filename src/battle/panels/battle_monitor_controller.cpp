/*
 * Times the current enemy turn and logs it once it exceeds the limit, leaving out time without
 * focus. A turn message restarts the clock, and a player's turn clears the watched unit. The weak
 * pointer does not keep that unit alive.
 */
#include "battle/panels/battle_monitor_controller.h"

#include "battle/character_controller.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "foundation/message_queue.h"

namespace quorvane {
namespace {

constexpr double kLongTurn = 10;

double Now() { return Scene::Current().Time(); }

}  // namespace

BattleMonitorController::BattleMonitorController(Node& node) : Component(node) {
    Scene::Current().focusChanged.Connect(*this, [this](bool gained) { OnFocusChanged(gained); });
}

void BattleMonitorController::Update(float /*deltaTime*/) {
    if (const auto id = MessageQueue::Pull(MessageQueueType::NewTurnStartSignal)) {
        const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(*id);
        currentCharacter_ = unit && unit->isEnemy ? unit : nullptr;
        // The game goes on without the focus, so only the pause from here on belongs to this turn.
        monitorStartTime_ = pauseStartTime_ = Now();
        pauseTime_ = 0;
    }
    MonitorStuck();
    if (MessageQueue::Receive(MessageQueueType::BattleEndForMonitor)) currentCharacter_.reset();
}

void BattleMonitorController::MonitorStuck() {
    // A turn begun at 100 with the focus away from 103 to 108 counts as 7 seconds at 112.
    const double runningPause = isPaused_ ? Now() - pauseStartTime_ : 0;
    if (Now() - monitorStartTime_ - pauseTime_ - runningPause <= kLongTurn) return;
    const auto unit = currentCharacter_.lock();
    if (!unit || unit->IsDeathDealed()) return;
    // Restarting the clock stops the log from repeating every frame.
    monitorStartTime_ = Now();
    Log("敌人执行超过10秒：" + unit->characterName);
}

void BattleMonitorController::OnFocusChanged(bool gained) {
    // Closes the running stretch first, so a repeated loss of focus counts no time twice.
    if (isPaused_) pauseTime_ += Now() - pauseStartTime_;
    isPaused_ = !gained;
    pauseStartTime_ = Now();
}

}  // namespace quorvane
