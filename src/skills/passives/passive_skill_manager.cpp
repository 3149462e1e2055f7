/*
 * Supplies passives for training and for summoned units. Training reads a table that is built
 * once, on first use, and handed out by reference, so its passives are shared by all callers.
 * Summoning instead makes fresh copies from a unit on the field, so summoner and summon hold
 * separate objects.
 */
#include "skills/passives/passive_skill_manager.h"

#include <map>

#include "battle/battle_data_holder.h"
#include "battle/character_controller.h"
#include "gamedata/role.h"
#include "skills/passives/hero_passives.h"

namespace quorvane::PassiveSkillManager {

const PassiveSkillList& GetPassiveSkillsCanTrained(const Role& role) {
    // Priest lists VitalizingWave twice, so it fills two of the nine positions there. `Other` has
    // an empty list, which a caller must check before drawing.
    static const std::map<Profession, PassiveSkillList> skillCanTrainForProfession = {
        {Profession::Tank,
         MakePassives<VitalityAmplification, AgileDodge, ThornArmor, HateVortex, ResilientGuard,
                      ResistancePrism, SpellDeflection, BladeOfHealing, CriticalAscension, CriticalFocus>()},
        {Profession::Warrier,
         MakePassives<EcoEmpower, VigorSurge, VitalityAmplification, ThreatContain, AgileDodge, ThornArmor,
                      ResilientGuard, ResistancePrism, SpellDeflection, BladeOfHealing, CriticalAscension,
                      CriticalFocus>()},
        {Profession::Archer,
         MakePassives<EcoEmpower, VigorSurge, RangeExtension, ThreatContain, ResilientGuard, ResistancePrism,
                      SpellDeflection, BladeOfHealing, CriticalAscension, CriticalFocus>()},
        {Profession::Mage,
         MakePassives<EcoEmpower, VigorSurge, ThreatContain, MagicSublimation, ResilientGuard,
                      ResistancePrism, SpellDeflection, BladeOfHealing, CriticalAscension, CriticalFocus>()},
        {Profession::Priest,
         MakePassives<OverflowHarmony, VitalizingWave, ThreatContain, LifeLine, LifesAfterglow,
                      VitalizingWave, ResilientGuard, ResistancePrism, SpellDeflection>()},
        {Profession::Other, {}},
    };
    // A profession missing from the table makes `at` throw, so a new profession needs a row, even
    // an empty one.
    return skillCanTrainForProfession.at(role.profession);
}

PassiveSkillList CopyPassiveSkillListFromSummoner(int characterId) {
    const auto summoner = BattleDataHolder::GetActiveCharacterById(characterId);
    if (!summoner) return {};
    PassiveSkillList copies;
    for (const auto& passive : summoner->csp.passiveSkillList) {
        // A rune set skill is not a carrier skill, so it is copied too and keeps its tier.
        if (!passive->IsCarrierSkill()) copies.push_back(passive->CopySkill());
    }
    return copies;
}

}  // namespace quorvane::PassiveSkillManager
