/// Makes party members out of the account's heroes.
#pragma once

#include <memory>
#include <string_view>

#include "gamedata/role.h"

namespace quorvane::RoleService {

/// A role of the account's hero of that name, unhurt, with a growth step and a skill point for every level
/// above the first. Throws `std::out_of_range` if the account has no such hero.
std::shared_ptr<Role> CreateRoleByName(std::string_view name, int level);

}  // namespace quorvane::RoleService
