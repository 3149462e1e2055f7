/*
 * Builds new units from the caster's own numbers and places them on the cell given, besides a wait
 * that heals its caster. Copies start from the caster's properties, while the ghoul is made from
 * its magic and level and gets its own AI. Symbiosis spreads one summon over several casts and
 * keeps the count in a buff.
 */
#include "skills/active/enemy_summon_skills.h"

#include "enemies/ai/basic_policies.h"
#include "foundation/feedback.h"
#include "skills/active/skill_kit.h"
#include "skills/active/warrior_skills.h"

namespace quorvane {

std::optional<StatusChangeEntity> Wait::RecoverySkills(int aimId) const {
    return Recovery(aimId, {.hpChange = CasterStatus().GetMaxHP() / 10});
}

void Wait::Resolve(int aimId) { SingelRecover(*this, aimId); }

void Clone::DoSummon(Cell pos) {
    RoleProperty property = CloneProperty();
    // The copy's maximum is what the caster has left: at 40 of 200 hit points, it gets a maximum
    // of 40.
    property.maxHP = static_cast<float>(CasterStatus().curHP);
    PlaceUnit(CloneRole(property), pos);
}

void SummonGhoul::DoSummon(Cell pos) {
    const auto mag = static_cast<float>(CasterStatus().GetMag());
    // A caster with magic 40 passes on strength 40, speed 11 (11.4 cut down) and 160 hit points,
    // while both defences are fixed.
    RoleProperty property =
        SummonProperty({.str = mag, .spd = std::trunc(mag / 3.5f), .def = 10, .mgr = 5, .maxHP = 4 * mag},
                       CasterStatus().level);
    property.cri = 20;
    property.cdb = 200;
    const auto ghoul = MakeRole<NormalAttack>("食尸鬼", Profession::Warrier, property,
                                              {.portrait = SkinsManager::GhoulPortrait,
                                               .sprites = SkinsManager::SkinsGhoul,
                                               .energyType = EnergyType::Anger});
    ghoul->enemyAI = std::make_shared<OnlyOneNormalSkillEnemy>();
    PlaceUnit(ghoul, pos);
}

std::optional<std::string> Symbiosis::Refusal() const {
    constexpr std::size_t kMostOfAKind = 3;
    if (BattleDataHolder::GetAllActiveTeammatesByName(Caster().characterName, characterId).size() >=
        kMostOfAKind)
        return "";
    return std::nullopt;
}

void Symbiosis::DoSummon(Cell pos) {
    CharacterStatus& caster = CasterStatus();
    // Zero means no count has begun and one that it has run out, so both must be told apart.
    // Successive casts show 3, 2 and 1, and the next one summons.
    if (BuffTimes<BuffSymbiosis>(caster) != 1) {
        caster.AddBuff(std::make_shared<BuffSymbiosis>());
        return ShowTip(fmt::format("{}回合后复活队友", BuffTimes<BuffSymbiosis>(caster)));
    }
    PlaceUnit(CloneRole(CloneProperty()), pos);
    // Clears the count from the caster and its living allies, so another caster of this skill also
    // has to start over.
    for (const CharacterPtr& ally : BattleDataHolder::GetAllAliveTeammates(characterId, true)) {
        ally->status.RemoveBuffByType<BuffSymbiosis>();
    }
}

}  // namespace quorvane
