/// One character of a journey or a battle: a party member, an enemy or a summoned unit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/enums.h"
#include "gamedata/role_status.h"
#include "gamedata/standard_property.h"
#include "gamedata/train_item_entity.h"

namespace quorvane {

class EnemyAI;

/// Its active skills point back at it, so a role is never copied or moved.
class Role {
public:
    std::string name;
    Profession profession = Profession::Other;
    RoleStandardProperty rsp;
    RoleStatus roleStatus;
    std::shared_ptr<EnemyAI> enemyAI;                                 ///< Set for exactly the enemy side.
    int skillLeft = 0;                                                ///< Unspent skill points.
    std::optional<std::vector<TrainItemEntity>> trainItemEntityList;  ///< The pending training offer.

    Role() = default;
    /// A hero at level 1, with its own copies of the hero's skills.
    explicit Role(const Figure& figure);
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    /// One level gained: a skill point, a growth step and a `Restore`.
    void LevelUp();
    /// Back to full hit points, and to full mana. Anger stays as it is.
    void Restore();
};

using RoleList = std::vector<std::shared_ptr<Role>>;

}  // namespace quorvane
