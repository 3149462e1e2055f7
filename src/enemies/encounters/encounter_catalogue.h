/// The table of all encounters: who fights in each, and where they stand.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "enemies/encounters/enemy_group.h"
#include "enemies/roster/enemy_creater.h"

namespace quorvane {

/// Tiers 1 to 6 hold the ordinary encounters, easiest first.
inline constexpr int kBossTier = 7;

struct Encounter {
    struct Member {
        EnemyKind kind;
        int x;
        int y;
    };

    /// Stored in the journey record.
    int id;
    int tier;
    std::string_view name;
    /// In the order in which the battle places them.
    std::vector<Member> members;
    EnemyGroup::ExtraSkillFactory extraSkill = nullptr;
};

/// Every encounter, by ascending ID.
std::span<const Encounter> AllEncounters();

}  // namespace quorvane
