/// The names under which records store passives. Changing one breaks saved journeys.
#include <algorithm>
#include <typeinfo>

#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane {
namespace {

// One row ties a stored name to a class and a way to make it. The raw pointers need no owner:
// type_info objects and captureless functions last as long as the program.
struct NamedPassive {
    std::string_view className;
    const std::type_info* type;
    std::shared_ptr<PassiveSkill> (*create)();
};

// The name is passed in because the text of std::type_info::name is left to the implementation, so
// records could not rely on it. `Passive` must be default constructible, which rules out rune set
// skills, since they need a tier.
template <class Passive>
constexpr NamedPassive Named(std::string_view className) {
    return {className, &typeid(Passive),
            []() -> std::shared_ptr<PassiveSkill> { return std::make_shared<Passive>(); }};
}

// A passive that goes into records needs a row here; without one its name is empty and it cannot
// be made again. If a class is renamed, change only the template argument and keep the string.
// Both lookups stop at the first match, so names and classes must stay unique.
constexpr NamedPassive kNamedPassives[] = {
    Named<LongShoot>("LongShoot"),
    Named<FullOfEnergy>("FullOfEnergy"),
    Named<Devout>("Devout"),
    Named<IronWill>("IronWill"),
    Named<BackStab>("BackStab"),
    Named<RangeExtension>("RangeExtension"),
    Named<ThreatContain>("ThreatContain"),
    Named<EcoEmpower>("EcoEmpower"),
    Named<MagicSublimation>("MagicSublimation"),
    Named<VigorSurge>("VigorSurge"),
    Named<LifeLine>("LifeLine"),
    Named<LifesAfterglow>("LifesAfterglow"),
    Named<OverflowHarmony>("OverflowHarmony"),
    Named<VitalizingWave>("VitalizingWave"),
    Named<AgileDodge>("AgileDodge"),
    Named<HateVortex>("HateVortex"),
    Named<ResilientGuard>("ResilientGuard"),
    Named<ResistancePrism>("ResistancePrism"),
    Named<SpellDeflection>("SpellDeflection"),
    Named<ThornArmor>("ThornArmor"),
    Named<VitalityAmplification>("VitalityAmplification"),
    Named<BladeOfHealing>("BladeOfHealing"),
    Named<CriticalAscension>("CriticalAscension"),
    Named<CriticalFocus>("CriticalFocus"),

    Named<AdvanceAndRetreatFreely>("AdvanceAndRetreatFreely"),
    Named<BefriendingfarAttackingNear>("BefriendingfarAttackingNear"),
    Named<Bloodrage>("Bloodrage"),
    Named<DamageEcho>("DamageEcho"),
    Named<DamageGrowing>("DamageGrowing"),
    Named<Division>("Division"),
    Named<EnergyAbsorption>("EnergyAbsorption"),
    Named<Fury>("Fury"),
    Named<Irritability>("Irritability"),
    Named<MindfulSoothing>("MindfulSoothing"),
    Named<ProtectHalo>("ProtectHalo"),
    Named<RagePower>("RagePower"),
    Named<RetaliationStrike>("RetaliationStrike"),
    Named<Revenge>("Revenge"),
    Named<SearingAura>("SearingAura"),
    Named<SelfExplosion>("SelfExplosion"),
    Named<Shadow>("Shadow"),
    Named<ShadowLord>("ShadowLord"),
    Named<SpiritStrikeback>("SpiritStrikeback"),
    Named<ThornArmor2>("ThornArmor2"),
    Named<ToxicArmor>("ToxicArmor"),
    Named<UnitedAgainstCommonEnemy>("UnitedAgainstCommonEnemy"),
};

}  // namespace

std::string_view PassiveSkill::GetClassName() const {
    // `typeid(*this)` gives the most derived class, as the base is polymorphic, so no subclass has
    // to override anything. The type_info objects are compared by value, because equal types need
    // not share one address.
    const auto found = std::ranges::find_if(
        kNamedPassives, [this](const NamedPassive& entry) { return *entry.type == typeid(*this); });
    return found == std::end(kNamedPassives) ? std::string_view() : found->className;
}

std::shared_ptr<PassiveSkill> PassiveSkillManager::CreateByClassName(std::string_view className) {
    // The match is exact and case-sensitive: "ThornArmor" and "ThornArmor2" make different
    // classes.
    const auto found = std::ranges::find(kNamedPassives, className, &NamedPassive::className);
    return found == std::end(kNamedPassives) ? nullptr : found->create();
}

}  // namespace quorvane
