/*
 * Resolves the poison skills and builds the units that use them. Poison is a layered buff on each
 * unit's status, and it is the state these skills share: some add layers, DoublePoison turns them
 * into damage, and ToxinTransfer takes them off an ally and passes their count to the boss as
 * ReturnPoison. The two summoning skills derive their units from the caster's magic and give them
 * skills that spread more poison. Where layers are both counted and changed, the order of the
 * steps matters.
 */
#include "skills/active/poison_skills.h"

#include "enemies/ai/basic_policies.h"
#include "skills/active/mage_skills.h"
#include "skills/active/skill_kit.h"
#include "skills/active/warrior_skills.h"

namespace quorvane {
namespace {

// ToxinTransfer finds the boss by this exact name, so it must match the name the boss's unit
// carries.
constexpr std::string_view kBossName = "厉魇";
// Shared by ToxicAttack and GroupInfection, whose texts spell the 5 out and do not follow a change
// made here.
constexpr int kLayersPerHit = 5;

int PoisonLayers(int id) { return BuffTimes<Poison>(UnitOnField(id).status); }

}  // namespace

void PoisonBall::Resolve(int aimId) {
    const int layers = PoisonLayers(aimId);
    SingleDamage(*this, aimId,
                 {.buffs = layers > 0 ? OneBuff<Poison>(characterId, layers / 15) : BuffList{}});
}

std::optional<DamageRange> DoublePoison::EffectEstimate(int aimId) const {
    // Each layer counts as one point of magic damage before GetMagicDamaged is applied for the
    // aim, so 20 layers go in as 20.
    const float dam = GetMagicDamaged(aimId, static_cast<float>(PoisonLayers(aimId)));
    return DamageRange{dam, dam};
}

void DoublePoison::Resolve(int /*aimId*/) {
    for (const int id : OpponentIds()) {
        // Superposing a copy on the buff doubles it, 20 layers becoming 40. This loop has to
        // finish before the hit below, which is meant to strike for the doubled poison. Units
        // without poison are passed over.
        if (const auto poison = UnitOnField(id).status.GetBuffByType<Poison>())
            poison->SuperposeNewBuff(poison->Copy());
    }
    MultipleHostile(*this, OpponentIds());
}

void SummonPoisonousWarrior::DoSummon(Cell /*pos*/) {
    const CharacterStatus& caster = CasterStatus();
    int count = 1;
    // The two tests add up instead of excluding each other. With 200 maximum hit points, 101 left
    // give one warrior, 100 give two and 50 give three.
    if (caster.curHP <= caster.GetMaxHP() / 2) ++count;
    if (caster.curHP <= caster.GetMaxHP() / 4) ++count;
    for (int i = 0; i < count; ++i)
        PlaceUnitAnywhere(CreatePoisonousWarrior(caster.level, static_cast<float>(caster.GetMag())));
}

std::shared_ptr<Role> SummonPoisonousWarrior::CreatePoisonousWarrior(int level, float mag) {
    auto warrior = MakeRole<NormalAttack, ToxicSelfExplosion>(
        "剧毒勇士", Profession::Tank,
        SummonProperty({.str = std::trunc(mag / 3), .spd = std::trunc(mag / 5), .maxHP = 2 * mag}, level),
        {.portrait = SkinsManager::PoisonousWarriorPortrait,
         .sprites = SkinsManager::SkinsPoisonousWarrior,
         .energyType = EnergyType::Anger});
    warrior->enemyAI = std::make_shared<SkillNeedNotChooseAim>();
    return warrior;
}

void ToxicSummon::DoSummon(Cell /*pos*/) {
    const auto mag = static_cast<float>(CasterStatus().GetMag());
    PlaceUnitAnywhere(CreateToxicWarrior(mag));
    PlaceUnitAnywhere(CreateToxicMage(mag));
}

std::shared_ptr<Role> ToxicSummon::CreateToxicWarrior(float mag) {
    auto warrior = MakeRole<ToxicAttack>(
        "剧毒战士", Profession::Warrier,
        SummonProperty(
            {.str = mag / 2.5f, .spd = std::trunc(mag / 1.8f), .def = 5, .mgr = 5, .maxHP = 4 * mag}),
        {.portrait = SkinsManager::ToxicWarrierPortrait,
         .sprites = SkinsManager::SkinsToxicWarrier,
         .energyType = EnergyType::Anger});
    warrior->enemyAI = std::make_shared<OnlyOneNormalSkillEnemy>();
    return warrior;
}

std::shared_ptr<Role> ToxicSummon::CreateToxicMage(float mag) {
    RoleProperty property =
        SummonProperty({.mag = mag * 0.25f, .spd = std::trunc(mag * 0.25f), .maxHP = 3 * mag});
    // Gives the mage the same reach of 3 that Orbz has in its traits.
    property.range = 3;
    auto mage = MakeRole<Orbz, GroupInfection>("剧毒法师", Profession::Mage, property,
                                               {.portrait = SkinsManager::ToxicMagePortrait,
                                                .sprites = SkinsManager::SkinsToxicMage,
                                                .mainProperty = MainProperty::MAG});
    mage->enemyAI = std::make_shared<SkillNeedNotChooseAim>();
    return mage;
}

std::optional<StatusChangeEntity> ToxinTransfer::RecoverySkills(int aimId) const {
    const CharacterStatus& aim = UnitOnField(aimId).status;
    return StatusChangeEntity{.hpChange = aim.GetMaxHP(), .energyChange = aim.GetMaxEnergy()};
}

void ToxinTransfer::Resolve(int aimId) {
    SingelRecover(*this, aimId);
    // The layers must be counted before the next line removes the buff, or the boss would get
    // nothing.
    const int layers = PoisonLayers(aimId);
    UnitOnField(aimId).status.RemoveBuffByType<Poison>();
    const CharacterPtr boss = BattleDataHolder::GetActiveCharacterByName(kBossName);
    // The ally is cured even when no boss is found; only the handing over is skipped.
    if (boss && layers != 0) boss->status.AddBuff(std::make_shared<ReturnPoison>(layers));
}

void ToxicAttack::Resolve(int aimId) {
    SingleDamage(*this, aimId, {.buffs = OneBuff<Poison>(characterId, kLayersPerHit)});
}

void GroupInfection::Resolve(int /*aimId*/) {
    MultipleHostile(*this, OpponentIds(), {.buffs = OneBuff<Poison>(characterId, kLayersPerHit)});
}

void ToxicSelfExplosion::Resolve(int /*aimId*/) {
    const CharacterStatus& caster = CasterStatus();
    // Shield counts as life here: 120 hit points and a shield of 30 make 150, so the cost covers
    // both.
    const int life = caster.curHP + caster.curShield;
    MultipleHostile(*this, OpponentIds(),
                    {.buffs = OneBuff<Poison>(characterId, caster.GetStr()), .hpConsume = life});
    ShowChange(characterId, {.hpChange = -life});
}

std::string ToxicSelfExplosion::Describe() const {
    return fmt::format(": 对所有敌方单位附加{}点毒素", Amount(MainProperty::STR, 1.0f));
}

}  // namespace quorvane
