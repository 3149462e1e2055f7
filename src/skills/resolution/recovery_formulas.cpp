/// The factors on heals, shields and energy, and the anger that damage gives.
#include <algorithm>
#include <cmath>

#include "foundation/numbers.h"
#include "skills/active/active_skill.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"
#include "skills/resolution/formulas.h"
#include "skills/resolution/units.h"

namespace quorvane::ActiveSkillPublicMethod {
namespace {

constexpr float kEnhancementFactor = 1.3f;
constexpr int kEnergyAfterCast = 10;
constexpr int kAngerPerHit = 5;
/// The anger for losing all hit points at once.
constexpr double kAngerPerLife = 50;

int Enhanced(int amount) { return Truncate(static_cast<float>(amount) * kEnhancementFactor); }

bool UsesAnger(const CharacterController* unit) { return unit && unit->csp.energyType == EnergyType::Anger; }

}  // namespace

StatusChangeEntity CalExtraRecover(StatusChangeEntity change, const ActiveSkill* skill, int selfId,
                                   int aimId) {
    // The caster's factors are cut down before the target's are applied, and those are rounded up.
    // 15 points from a caster with `VitalizingWave` become 19.5 and so 19; an injured target
    // halves that to 9.5 and gets 10.
    return CalExtraRecoverByAim(CalExtraRecoverByCaster(change, skill, selfId, aimId), aimId);
}

StatusChangeEntity CalExtraRecoverByCaster(StatusChangeEntity change, const ActiveSkill* skill, int selfId,
                                           int aimId) {
    using Type = SkillEnhancementType;
    // Without a skill, as for life steal, no enhancement counts and the passives alone decide.
    const auto learned = [skill](Type type) { return skill && skill->SkillEnhancementsContains(type); };
    const CharacterController& caster = UnitOnField(selfId);
    const CharacterStatus& aim = UnitOnField(aimId).status;

    // Kept as a fraction until the last factor, so it is cut once: 100 with Heal and Blessing on a
    // target below half health becomes 130, then 195.
    auto heal = static_cast<float>(change.hpChange);
    if (learned(Type::Heal)) heal *= kEnhancementFactor;
    if (learned(Type::Blessing) && HealthShare(aim) < 0.5f) heal *= 1.5f;
    heal *= RuneShare<RuneSkillBaiHu>(caster) + 1.0f;
    if (caster.csp.PassiveSkillContains<RuneSkillChanChu>()) heal *= 1.24f;
    if (caster.csp.PassiveSkillContains<VitalizingWave>()) heal *= 1.3f;
    if (caster.csp.PassiveSkillContains<OverflowHarmony>() && caster.status.curHP >= caster.status.GetMaxHP())
        heal *= 1.5f;
    if (caster.csp.PassiveSkillContains<LifeLine>() && !IsAboveHalfHealth(aim)) heal *= 1.5f;
    change.hpChange = Truncate(heal);

    if (learned(Type::Shield)) change.shieldChange = Enhanced(change.shieldChange);
    if (learned(Type::ManaGet)) change.energyChange = Enhanced(change.energyChange);
    // Added after the factor above, so it is not enlarged: 50 energy with `ManaGet` becomes 65 and
    // then 75. A change without energy gains the 10 as well.
    if (learned(Type::ManaGetAfterCast) || learned(Type::AngerGetAfterCast))
        change.energyChange += kEnergyAfterCast;
    return change;
}

StatusChangeEntity CalExtraRecoverByAim(StatusChangeEntity change, int aimId) {
    const CharacterController& aim = UnitOnField(aimId);
    auto heal = static_cast<float>(change.hpChange);
    if (aim.csp.PassiveSkillContains<VitalityAmplification>()) heal *= 1.3f;
    heal *= RuneShare<RuneSkillBuSiNiao>(aim) + 1.0f;
    if (aim.status.GetBuffByType<BuffInjuryed>()) heal *= 0.5f;
    // Rounded up, so a heal of 1 on an injured target still gives 1 and not 0.
    change.hpChange = RoundUp(heal);
    return change;
}

// Either pointer may be null. A caster that uses anger gains it whatever the damage; the target
// gains some if the damage exceeds its shield, so this must run before the hit reduces that
// shield.
void ChangeAnger(CharacterController* caster, CharacterController* aim, int dam, bool directDam) {
    if (UsesAnger(caster)) caster->status.StatusChange({.energyChange = kAngerPerHit});
    if (!UsesAnger(aim) || dam <= aim->status.curShield) return;

    // A unit without hit points of its own, a summon of a caster without magic, say, gains none from damage.
    const CharacterStatus& status = aim->status;
    // 130 damage at a maximum of 1000 gives 6.5, cut to 6; a direct hit makes it 11, and
    // `Irritability` 55.
    double anger = status.property.maxHP > 0 ? std::trunc(dam * kAngerPerLife / status.GetMaxHP()) : 0;
    if (directDam) anger += kAngerPerHit;
    if (aim->csp.PassiveSkillContains<Irritability>()) anger *= 5;
    // What a full bar cannot hold is lost anyway, and would overflow on the way.
    aim->status.StatusChange({.energyChange = Truncate(std::min<double>(anger, status.GetMaxEnergy()))});
}

}  // namespace quorvane::ActiveSkillPublicMethod
