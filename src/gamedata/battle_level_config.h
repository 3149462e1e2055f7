/// The set-up of one battle, which the map sends to the battle. Never saved.
#pragma once

#include <memory>

namespace quorvane {

class EnemyGroup;

struct BattleLevelConfig {
    std::shared_ptr<EnemyGroup> enemyGroup;
    int width = 5;
    int height = 7;
};

}  // namespace quorvane
