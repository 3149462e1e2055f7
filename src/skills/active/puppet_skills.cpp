/*
 * Runs the skills built around a single flesh puppet. The puppet is not kept in a field: each
 * skill looks it up by name among the active players, so SummonPuppet refuses while one stands,
 * and the two evil skills need one. EvilSacrifice takes its damage from the puppet's maximum hit
 * points, which is why it strikes before it kills.
 */
#include "skills/active/puppet_skills.h"

#include "skills/active/skill_kit.h"
#include "skills/active/tank_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane {
namespace {

// Serves as the puppet's identity, both when it is created and in every later lookup.
constexpr std::string_view kPuppetName = "血肉傀儡";

CharacterPtr FindPuppet() { return BattleDataHolder::GetActivePlayerByName(kPuppetName); }

}  // namespace

std::optional<std::string> SummonPuppet::Refusal() const {
    if (FindPuppet()) return "血肉傀儡最多只能同时存在一只";
    return std::nullopt;
}

void SummonPuppet::DoSummon(Cell pos) {
    // Unlike the poison summons, this one uses the cell that was chosen.
    PlaceUnit(CreatePuppet(CasterStatus().level, CasterStatus().GetMag()), pos);
}

std::shared_ptr<Role> SummonPuppet::CreatePuppet(int level, int mag) const {
    const auto magic = static_cast<float>(mag);
    // A magic of 51 gives strength and speed 40 (40.8 cut) and 255 hit points; with all three
    // extras they are 51, 51 and 318 (318.75 cut).
    const Properties<float> own{.str = std::trunc(magic * (Has(Extra2) ? 1.0f : 0.8f)),
                                .spd = std::trunc(magic * (Has(Extra3) ? 1.0f : 0.8f)),
                                .def = 15,
                                .mgr = 10,
                                .maxHP = std::trunc(5.0f * magic * (Has(Extra) ? 1.25f : 1.0f))};
    // The passive skills are copied from the summoner, found by characterId, so this method cannot
    // be static.
    return MakeRole<NormalAttack, Defend, WrathStrike, PoisonClaw>(
        kPuppetName, Profession::Warrier, SummonProperty(own, level),
        {.portrait = SkinsManager::PuppetPortrait,
         .sprites = SkinsManager::SkinsPuppet,
         .energyType = EnergyType::Anger,
         .mainProperty = MainProperty::STR,
         .passiveSkillList = PassiveSkillManager::CopyPassiveSkillListFromSummoner(characterId)});
}

std::optional<std::string> EvilRage::Refusal() const {
    if (!FindPuppet()) return "场上没有血肉傀儡";
    return std::nullopt;
}

bool EvilRage::JudgeSpecificObjectives(int aimId, std::string& reason) const {
    // The reason is written even when the aim is valid, so it means something only if the result
    // is false.
    reason = "只能以血肉傀儡为目标";
    return UnitOnField(aimId).characterName == kPuppetName;
}

void EvilRage::Resolve(int aimId) {
    SingelBuff(*this, aimId,
               std::make_shared<BuffEvilRage>(BuffTurns(), Has(Extra), Has(Extra2), Has(Extra3)));
}

std::string EvilRage::Describe() const {
    // Extra takes a drawback away, so its part of the text appears when the extra is missing, the
    // reverse of the other two.
    return fmt::format("：使血肉傀儡增加100%造成的伤害，{}{}{}持续{}回合", With(Extra2, "20%的暴击率，"),
                       With(Extra3, "50%的暴击伤害，"), Has(Extra) ? "" : "同时受到的伤害也增加100%，",
                       BuffTurns());
}

std::optional<std::string> EvilSacrifice::Refusal() const {
    if (!FindPuppet()) return "场上没有可以献祭的傀儡";
    return std::nullopt;
}

std::optional<DamageRange> EvilSacrifice::EffectEstimate(int aimId) const {
    const CharacterPtr puppet = FindPuppet();
    // An empty range stands in when there is no puppet, so an estimate can be asked for at any
    // time.
    if (!puppet) return DamageRange{};
    // A puppet with 255 maximum hit points gives 51, the 20% that Describe starts from. Wounds do
    // not lower it.
    return HitRange(aimId, DamageType::Magic, static_cast<float>(puppet->status.GetMaxHP()) / 5.0f);
}

void EvilSacrifice::Resolve(int /*aimId*/) {
    // Has to come first, while the puppet can still be found and measured by EffectEstimate.
    MultipleHostile(*this, OpponentIds());
    if (const CharacterPtr puppet = FindPuppet()) {
        const int maxHP = puppet->status.GetMaxHP();
        // Takes ten times the maximum with the loss forced, far more than the puppet can have
        // left, while the next line shows only one maximum.
        puppet->status.StatusChange({.hpChange = -10 * maxHP, .forceMinusHP = true});
        ShowChange(puppet->id, {.hpChange = -maxHP});
    }
    // The caster gets the mana even if no puppet was found above.
    ApplyAndShow(CasterStatus(), {.energyChange = Has(ManaGetAfterCast) ? 40 : 30});
}

std::string EvilSacrifice::Describe() const {
    return fmt::format("：牺牲血肉傀儡，并对敌方单位造成<color=red>血肉傀儡的最大生命的{}%</color>点魔法伤害",
                       RaisedBy(Damage, 20.0f));
}

// Sends the injury buff along with the hit, with no arguments, so its strength and duration are
// the buff's own defaults.
void PoisonClaw::Resolve(int aimId) { SingleDamage(*this, aimId, {.buffs = OneBuff<BuffInjuryed>()}); }

}  // namespace quorvane
