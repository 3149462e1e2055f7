/*
 * Runs what skills have in common: whether a cast is allowed, what it does, how long the skill
 * then rests and what its description says. A cast at a unit goes through Resolve, StartCooldown
 * and EndTurn in that order, and a derived skill replaces single steps such as Resolve, Refusal or
 * Describe. Fixed data comes from the traits, present figures from the owner. Learned enhancements
 * sit in a list behind a shared pointer, so that a role's skill and the copies made from it see
 * the same ones.
 */
#include "skills/active/active_skill.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "foundation/message_queue.h"
#include "gamedata/role.h"
#include "skills/active/skill_kit.h"

namespace quorvane {
namespace {

std::string_view PropertyWords(MainProperty property) {
    if (property == MainProperty::STR) return "自身攻击力";
    return property == MainProperty::MAG ? "自身法伤" : "自身治疗";
}

}  // namespace

// Keeps a reference to the traits, so they must outlive the skill; a static kTraits does. Only a
// unit's copy begins with the opening cooldown, while roster and role copies start at 0.
ActiveSkill::ActiveSkill(const SkillTraits& traits, SkillOwner owner)
    : characterId(owner.characterId),
      role(owner.role),
      cd(owner.characterId != 0 ? traits.cooldown.atStart : 0),
      traits_(traits),
      skillEnhancements_(std::make_shared<std::vector<SkillEnhancementType>>()) {}

// The clamp keeps a skill without a cooldown at 0 when CD would take it to -1.
int ActiveSkill::GetSkillCD() const { return std::max(0, traits_.cooldown.turns - (Has(CD) ? 1 : 0)); }

int ActiveSkill::GetSkillConsume() const {
    const int energy = traits_.cost.energy;
    // Half the cost, rounded up: 5 becomes 3 and 10 becomes 5.
    return Has(Consume) ? (energy + 1) / 2 : energy;
}

// Casting.

bool ActiveSkill::CanCast() const {
    std::string reason;
    return CanCastWithReason(reason);
}

// The first failing test supplies the reason, and a castable skill clears whatever the string
// held. Without a refusal text in the cost, energy is not tested at all.
bool ActiveSkill::CanCastWithReason(std::string& reason) const {
    std::optional<std::string> refusal;
    if (!traits_.cost.refusal.empty() && CasterStatus().curEnergy < GetSkillConsume()) {
        refusal = traits_.cost.refusal;
    } else if (cd > 0) {
        refusal = fmt::format(fmt::runtime(traits_.cooldown.refusal), cd);
    } else {
        refusal = Refusal();
    }
    reason = refusal.value_or("");
    return !refusal;
}

bool ActiveSkill::JudgeSpecificObjectives(int /*aimId*/, std::string& /*reason*/) const { return false; }

// The effect comes first and the next turn is posted last, once the hit and the cooldown are
// settled.
void ActiveSkill::DoCast(int aimId) {
    Resolve(aimId);
    StartCooldown();
    EndTurn();
}

// This overload neither calls Resolve nor starts the cooldown; an override that needs them has to
// call them itself.
void ActiveSkill::DoCast(Cell /*pos*/) {
    Log("docastpos----" + GetClassName());
    EndTurn();
}

void ActiveSkill::Resolve(int aimId) {
    // Without a power the default only logs, so such a skill needs its own Resolve to have an
    // effect.
    if (!traits_.power) {
        Log("docastid----" + GetClassName());
    } else if (GetAimType() == AimType::EnemyAll) {
        MultipleHostile(*this, OpponentIds());
    } else {
        SingleDamage(*this, aimId);
    }
}

void ActiveSkill::StartCooldown() {
    // One more than the turns to sit out, as the next turn start already counts one off.
    if (traits_.cooldown.turns > 0) cd = GetSkillCD() + 1;
}

void ActiveSkill::CoolDown() {
    if (cd > 0) --cd;
}

void ActiveSkill::EndTurn() const {
    if (GetDelay() != kNoDelay) MessageQueue::Notify(MessageQueueType::NextTurn);
}

CharacterController& ActiveSkill::Caster() const { return UnitOnField(characterId); }

CharacterStatus& ActiveSkill::CasterStatus() const { return Caster().status; }

std::vector<int> ActiveSkill::OpponentIds() const {
    return BattleDataHolder::GetAllAliveOpponentIds(characterId);
}

// Damage and healing.

std::optional<DamageRange> ActiveSkill::EffectEstimate(int aimId) const {
    if (!traits_.power) return std::nullopt;
    const auto [type, factor] = *traits_.power;
    // The factor goes in as the traits state it, without RaisedBy, which serves the descriptions.
    return HitRange(aimId, type, CasterPower(type) * factor);
}

std::optional<StatusChangeEntity> ActiveSkill::RecoverySkills(int /*aimId*/) const { return std::nullopt; }

float ActiveSkill::CasterPower(DamageType type) const {
    return type == DamageType::Physics ? GetPhysicDamage(characterId) : GetMagicDamage(characterId);
}

// Defence comes off first, then CalExtraDamage works on what is left. The ignored defence
// percentage counts for physical hits only.
float ActiveSkill::DamageOn(int aimId, DamageType type, float power, int ignoredDefencePercent) const {
    const float mitigated = type == DamageType::Physics
                                ? GetPhysicDamaged(aimId, power, ignoredDefencePercent)
                                : GetMagicDamaged(aimId, power);
    return CalExtraDamage(characterId, aimId, mitigated, *this);
}

DamageRange ActiveSkill::HitRange(int aimId, DamageType type, float power, int ignoredDefencePercent) const {
    return CalDamageRange(characterId, DamageOn(aimId, type, power, ignoredDefencePercent));
}

StatusChangeEntity ActiveSkill::Recovery(int aimId, const StatusChangeEntity& change) const {
    return CalExtraRecover(change, this, characterId, aimId);
}

// Descriptions.

std::string ActiveSkill::GetSkillDescription() const {
    const std::string effect = Describe();
    // A skill without an effect text gives an empty string, not its bare name.
    return effect.empty() ? effect : GetSkillName() + effect;
}

std::string ActiveSkill::Describe() const {
    return fmt::format(fmt::runtime(traits_.text), traits_.power ? PowerAmount() : "");
}

std::string_view ActiveSkill::With(SkillEnhancementType type, std::string_view text) const {
    return Has(type) ? text : "";
}

std::optional<int> ActiveSkill::OwnerProperty(MainProperty property) const {
    // The unit on the field comes before the role, so the figures are those of the battle while it
    // lasts.
    if (const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(characterId)) {
        return unit->status.GetMain(property);
    }
    if (!role) return std::nullopt;
    if (property == MainProperty::STR) return role->roleStatus.GetStr();
    return property == MainProperty::MAG ? role->roleStatus.GetMag() : role->roleStatus.GetHel();
}

// With an owner the result is a number: factor 1.5 and strength 21 give 31.5, shown as 32. Without
// one, a given formula wins and the factor is not shown.
std::string ActiveSkill::Amount(MainProperty property, float factor, std::string_view formula) const {
    if (const std::optional<int> value = OwnerProperty(property)) {
        return std::to_string(RoundUp(factor * static_cast<float>(*value)));
    }
    if (!formula.empty()) return std::string(formula);
    if (factor == 1.0f) return std::string(PropertyWords(property));
    return fmt::format("{} * {}", PropertyWords(property), factor);
}

std::string ActiveSkill::PowerAmount() const {
    // Throws if the traits have no power, so callers test that first, as Describe does.
    const auto [type, factor] = traits_.power.value();
    return Amount(type == DamageType::Physics ? MainProperty::STR : MainProperty::MAG,
                  RaisedBy(Damage, factor), traits_.formula);
}

float ActiveSkill::RaisedBy(SkillEnhancementType type, float factor) const {
    // Whole hundredths, so that 1.5 becomes 1.95 and not 1.9499999.
    return Has(type) ? std::round(factor * 130.0f) / 100.0f : factor;
}

// Enhancements.

std::vector<SkillEnhancementType> ActiveSkill::GetAllowedSkillEnhancements() const {
    std::vector<SkillEnhancementType> allowed;
    for (const AllowedEnhancement& entry : traits_.enhancements) allowed.push_back(entry.type);
    return allowed;
}

// Checks neither the allowed list nor duplicates. The entry goes into the shared list, so the
// copies that share it have it at once.
void ActiveSkill::AddSkillEnhancement(SkillEnhancementType type) { skillEnhancements_->push_back(type); }

bool ActiveSkill::SkillEnhancementsContains(SkillEnhancementType type) const {
    return std::ranges::find(*skillEnhancements_, type) != skillEnhancements_->end();
}

std::string ActiveSkill::GetEnhancementDescription(SkillEnhancementType type) const {
    const auto found = std::ranges::find(traits_.enhancements, type, &AllowedEnhancement::type);
    return found == traits_.enhancements.end() ? "" : fmt::format(fmt::runtime(found->text), traits_.name);
}

// Positions follow the order of the traits' enhancements, which makes that order part of the
// stored form: moving an entry there changes what saved indexes mean. A skill allowing Damage,
// Delay and Consume that has learned Consume gives 2.
std::vector<int> ActiveSkill::GetLearnedSkillEnhancementIndexes() const {
    const std::vector<SkillEnhancementType> allowed = GetAllowedSkillEnhancements();
    std::vector<int> indexes;
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        if (Has(allowed[i])) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

// Adds to what is already learned and clears nothing first.
void ActiveSkill::LoadLearnedSkillEnhancementIndexs(const std::vector<int>& indexes) {
    const std::vector<SkillEnhancementType> allowed = GetAllowedSkillEnhancements();
    for (const int index : indexes) {
        if (index >= 0 && index < std::ssize(allowed))
            AddSkillEnhancement(allowed[static_cast<std::size_t>(index)]);
    }
}

// Copies.

std::shared_ptr<ActiveSkill> ActiveSkill::CopyActiveSkillForRoleFromFigure(const Role& owner) const {
    // Starts with an empty list of its own; what the template has learned does not come along.
    return MakeFor(owner);
}

std::shared_ptr<ActiveSkill> ActiveSkill::CopyActiveSkillForRoleFromRole(const Role& owner) const {
    return MakeSharingLearned(owner);
}

std::shared_ptr<ActiveSkill> ActiveSkill::CopyActiveSkillForCharacterFromRole(int unitId) const {
    return MakeSharingLearned(unitId);
}

// Builds a new object and then points it at this skill's list. The cooldown is not copied but set
// by the constructor for the new owner.
std::shared_ptr<ActiveSkill> ActiveSkill::MakeSharingLearned(SkillOwner owner) const {
    std::shared_ptr<ActiveSkill> copy = MakeFor(owner);
    copy->skillEnhancements_ = skillEnhancements_;
    return copy;
}

}  // namespace quorvane
