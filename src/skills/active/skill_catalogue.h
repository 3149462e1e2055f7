/// Every active skill of the game, by the class name under which records store it.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "skills/active/active_skill.h"

namespace quorvane::SkillCatalogue {

struct Entry {
    const SkillTraits* traits;
    std::shared_ptr<ActiveSkill> (*create)(SkillOwner owner);
};

std::span<const Entry> All();

/// A new skill of the class that `ActiveSkill::GetClassName` calls so; nullptr for any other name.
std::shared_ptr<ActiveSkill> CreateByClassName(std::string_view className, SkillOwner owner = {});

}  // namespace quorvane::SkillCatalogue
