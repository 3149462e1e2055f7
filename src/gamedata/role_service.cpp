/*
 * Makes a role from the account's figure, then levels it up one step at a time; level 1 adds none.
 */
#include "gamedata/role_service.h"

#include "gamedata/game_data_holder.h"

namespace quorvane::RoleService {

std::shared_ptr<Role> CreateRoleByName(std::string_view name, int level) {
    auto role = std::make_shared<Role>(GameDataHolder::GetInstance().RequireFigure(name));
    for (int reached = 1; reached < level; ++reached) role->LevelUp();
    return role;
}

}  // namespace quorvane::RoleService
