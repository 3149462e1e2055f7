/*
 * Builds a rune set skill's name, description and amount from its traits and tier.
 */
#include "skills/passives/passive_skill.h"

#include <fmt/format.h>

#include <ranges>

namespace quorvane {

std::string RuneSkill::GetSkillName() const { return fmt::format("{}[{}]", traits_.name, runeLevel_); }

std::string RuneSkill::GetSkillDescription() const {
    std::string text = GetSkillName();
    // Tiers add up: tier 2 appends the first two effects, both filled with tier 2's amount.
    for (const std::string_view effect : traits_.effects | std::views::take(runeLevel_)) {
        text += fmt::format(fmt::runtime(effect), Amount());
    }
    return text.append(traits_.remark);
}

// Tier 1 reads index 0; a tier outside 1 to 3 makes `at` throw.
int RuneSkill::Amount() const { return traits_.amounts.at(static_cast<size_t>(runeLevel_ - 1)); }

}  // namespace quorvane
