/// The watchdog: it logs an enemy's turn that runs too long, and never interrupts it.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace quorvane {

class CharacterController;

class BattleMonitorController final : public Component {
public:
    explicit BattleMonitorController(Node& node);

    void Update(float deltaTime) override;

private:
    void OnFocusChanged(bool gained);
    void MonitorStuck();

    std::weak_ptr<const CharacterController> currentCharacter_;  ///< Only enemies are watched.
    double monitorStartTime_ = 0;
    bool isPaused_ = false;
    double pauseStartTime_ = 0;
    double pauseTime_ = 0;  ///< Time without the focus during the watched turn.
};

}  // namespace quorvane
