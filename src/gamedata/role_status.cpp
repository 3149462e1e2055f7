/*
 * Works out a role's effective values from its own properties and its worn runes. The sums are not
 * stored: each getter goes through GetProperties again, so a rune put on or taken off counts at
 * once, while curHP has to be adjusted separately, as FitHPToMax does.
 */
#include "gamedata/role_status.h"

#include <algorithm>
#include <utility>

#include "foundation/numbers.h"
#include "gamedata/figure.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

RoleStatus::RoleStatus(const Figure& figure)
    : RoleStatus(figure.GetFinalRuneCount(), RoleProperty(figure), figure.fsp.energyType) {}

// A negative rune count gives no slots.
RoleStatus::RoleStatus(int maxRuneCount, const RoleProperty& property, EnergyType energyType)
    : roleProperty(property),
      curHP(Truncate(property.maxHP)),
      curEnergy(energyType == EnergyType::Anger ? 0 : Truncate(property.maxEnergy)),
      runeArray(static_cast<std::size_t>(std::max(maxRuneCount, 0))) {}

Properties<int> RoleStatus::GetProperties() const {
    // Each value is truncated before the whole-number bonuses come on top: 10.7 with a bonus of 4
    // gives 14.
    Properties<int> properties = ConvertProperties<int>(roleProperty, Truncate);
    for (const auto& rune : runeArray) {
        if (rune) properties += rune->GetBonuses();
    }
    return properties;
}

void RoleStatus::Add(PropertyCode code, int val) {
    roleProperty.*PropertyMember<float>(code) += static_cast<float>(val);
    if (code == PropertyCode::MaxHP) curHP += val;
}

void RoleStatus::FitHPToMax() { curHP = std::min(curHP, GetMaxHP()); }

int RoleStatus::CountWornRunes() const {
    return static_cast<int>(
        std::ranges::count_if(runeArray, [](const auto& rune) { return rune != nullptr; }));
}

std::vector<std::shared_ptr<RuneSkill>> RoleStatus::GetRuneSkills(Profession profession) const {
    std::vector<std::shared_ptr<RuneSkill>> skills;
    for (const auto& [effect, count] : GetRuneEffects()) {
        auto skill = effect->GetRuneSkill(count);
        // An effect may grant no skill at this count.
        if (!skill) continue;
        const Profession restriction = skill->GetProfession();
        // Profession::Other as the restriction leaves the skill open to every profession.
        if (restriction == Profession::Other || restriction == profession) skills.push_back(std::move(skill));
    }
    return skills;
}

}  // namespace quorvane
