/*
 * Works out what the priest skills restore and applies it. For the instant heals, the shield and
 * the mana gifts, RecoverySkills states the base amount and passes it through Recovery, while
 * Resolve only starts the cast on one unit or on the party. Recover and UnrivaledPower go another
 * way and hand their values to a buff at the cast. The descriptions compute their numbers
 * separately, so a changed factor must be checked in both places.
 */
#include "skills/active/priest_skills.h"

#include "foundation/constants.h"
#include "skills/active/skill_kit.h"
#include "skills/passives/hero_passives.h"

namespace quorvane {
namespace {

std::string InHealColor(std::string_view amount) {
    return fmt::format("<color={}>{}</color>", Constants::HealColor, amount);
}

}  // namespace

std::optional<StatusChangeEntity> SingleHeal::RecoverySkills(int aimId) const {
    return Recovery(aimId, {.hpChange = HealFactor() * CasterStatus().GetHel()});
}

void SingleHeal::Resolve(int aimId) { SingelRecover(*this, aimId); }

std::string SingleHeal::Describe() const {
    // RaisedBy adds the enhancement for display; RecoverySkills starts from the bare factor and
    // leaves the raising to Recovery.
    const float factor = RaisedBy(Heal, static_cast<float>(HealFactor()));
    return fmt::format("：对友方单位造成{}点治疗", InHealColor(Amount(MainProperty::HEL, factor)));
}

std::optional<StatusChangeEntity> GroupHeal::RecoverySkills(int aimId) const {
    // Cuts the fraction: a healing power of 12 gives 9.6, so 9 enters Recovery.
    return Recovery(aimId, {.hpChange = Truncate(kFactor * static_cast<float>(CasterStatus().GetHel()))});
}

void GroupHeal::Resolve(int /*aimId*/) { MultipleRecover(*this, BattleDataHolder::GetAllAlivePlayerIds()); }

std::string GroupHeal::Describe() const {
    // Unlike other amounts this one is shown truncated, as it is healed.
    const float factor = RaisedBy(Heal, kFactor);
    const std::optional<int> hel = OwnerProperty(MainProperty::HEL);
    // Without an owner there is no property to multiply, so the text falls back to what Amount
    // gives.
    const std::string amount =
        hel ? std::to_string(Truncate(factor * static_cast<float>(*hel))) : Amount(MainProperty::HEL, factor);
    return fmt::format("：对友方所有单位造成{}点治疗", InHealColor(amount));
}

std::optional<StatusChangeEntity> HolyShield::RecoverySkills(int aimId) const {
    return Recovery(aimId, {.shieldChange = kFactor * CasterStatus().GetHel()});
}

void HolyShield::Resolve(int aimId) { SingelRecover(*this, aimId); }

std::string HolyShield::Describe() const {
    return fmt::format("：给友方单位施加{}点护盾",
                       InHealColor(Amount(MainProperty::HEL, RaisedBy(Shield, kFactor))));
}

void Recover::Resolve(int aimId) {
    // Computed once and stored in the buff, so a later change in the caster's healing power does
    // not alter a running Recover.
    const int healPerTurn =
        CalExtraRecoverByCaster({.hpChange = CasterStatus().GetHel()}, this, characterId, aimId).hpChange;
    SingelBuff(*this, aimId,
               std::make_shared<BuffRecovery>(healPerTurn, characterId, BuffTurns(), Has(Extra)));
}

std::string Recover::Describe() const {
    return fmt::format("：每回合恢复友方单位{}点生命值{}，持续{}回合",
                       InHealColor(Amount(MainProperty::HEL, 1.0f)), With(Extra, "和5点能量"), BuffTurns());
}

std::optional<StatusChangeEntity> MagicTeleportation::RecoverySkills(int aimId) const {
    // Whole-number division: a healing power of 15 gives 7. Without Extra2 the health part is 0
    // and only mana is given.
    return Recovery(aimId, {.hpChange = Has(Extra2) ? CasterStatus().GetHel() / 2 : 0, .energyChange = 20});
}

void MagicTeleportation::Resolve(int aimId) {
    SingelRecover(*this, aimId, {.buffs = Has(Extra) ? OneBuff<BuffMagicTeleportation>(2) : BuffList{}});
}

std::string MagicTeleportation::Describe() const {
    // Built on every call, but shown only if Extra2 is present.
    const std::string heal =
        fmt::format(", 同时造成<color=green>{}</color>点治疗", Amount(MainProperty::HEL, 0.5f));
    return fmt::format("：为友方单位回复{}点魔法{}{}", RaisedBy(ManaGet, 20.0f), With(Extra2, heal),
                       With(Extra, "，并使目标每回合恢复5点魔法，持续2回合"));
}

bool UnrivaledPower::CanCastToAimWithReasonByAI(int aimId) const {
    const CharacterController& aim = UnitOnField(aimId);
    // Keeps the AI from wasting the cast on units whose main property is not strength, or on one
    // that already carries the buff.
    return aim.csp.mainProperty == MainProperty::STR && !aim.status.GetBuffByType<BuffUnrivaledPower>();
}

void UnrivaledPower::Resolve(int aimId) {
    SingelBuff(*this, aimId, std::make_shared<BuffUnrivaledPower>(BuffTurns(), Has(Extra)));
}

std::string UnrivaledPower::Describe() const {
    // The 35 and 50 are written here for the text only; the buff receives just the flag, so the
    // numbers have to be kept equal to its own.
    return fmt::format("： 物理伤害增加{}%， 持续{}回合", Has(Extra) ? 50 : 35, BuffTurns());
}

std::optional<StatusChangeEntity> Meditate::RecoverySkills(int /*aimId*/) const {
    return Recovery(characterId, {.energyChange = Caster().csp.PassiveSkillContains<Devout>() ? 20 : 10});
}

void Meditate::Resolve(int aimId) {
    SingelRecover(*this, aimId, {.buffs = OneBuff<BuffMeditation>(Has(Extra2))});
    // The recovery and the buff are applied in any case; only the threat change depends on Extra.
    if (!Has(Extra)) return;
    for (const int enemyId : BattleDataHolder::GetAllAliveEnemyIds()) {
        // Lowers the caster's threat with each living enemy by 20, one entry per enemy.
        ThreatService::GetInstance().ChangeThreat(characterId, enemyId, -20);
    }
}

std::string Meditate::Describe() const {
    return fmt::format("：恢复{}点魔法值，冥想期间受到的伤害减少{}%{}", Has(ManaGetAfterCast) ? 20 : 10,
                       Has(Extra2) ? 50 : 30, With(Extra, ",并使所有敌人对自己的仇恨降低20点"));
}

}  // namespace quorvane
