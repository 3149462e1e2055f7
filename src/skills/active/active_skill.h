/// The base of every skill that a unit can cast, and `SkillOf`, through which a skill class derives from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "skills/active/skill_traits.h"
#include "skills/resolution/damage_range.h"

namespace quorvane {

class CharacterController;
class CharacterStatus;
class Role;
struct StatusChangeEntity;

/// Whose copy a skill is: nobody's (a hero's roster template), a role's, or a battle unit's.
struct SkillOwner {
    SkillOwner() = default;
    SkillOwner(const Role& owner) : role(&owner) {}
    SkillOwner(int unitId) : characterId(unitId) {}

    const Role* role = nullptr;
    int characterId = 0;
};

/// Always held by `shared_ptr`. Only a unit's copy can be cast, and only while the unit is on the field.
class ActiveSkill : public std::enable_shared_from_this<ActiveSkill> {
public:
    ActiveSkill(const ActiveSkill&) = delete;
    ActiveSkill& operator=(const ActiveSkill&) = delete;
    virtual ~ActiveSkill() = default;

    // What the skill is.
    std::string GetClassName() const { return std::string(traits_.className); }
    std::string GetSkillName() const { return std::string(traits_.name); }
    Sprite GetSkillSprite() const { return traits_.icon; }
    AudioClip GetSkillClip() const { return traits_.clip; }
    int GetSkillRange() const { return traits_.range; }
    int GetDelay() const { return traits_.delay; }
    int GetSkillCD() const;
    virtual AimType GetAimType() const { return traits_.aim; }
    virtual int GetSkillConsume() const;
    /// The name and the effect, with the owner's present figures.
    virtual std::string GetSkillDescription() const;

    // Casting.
    bool CanCast() const;
    /// Tests the energy, the cooldown and then the skill's own condition.
    bool CanCastWithReason(std::string& reason) const;
    /// For `AimType::SpecificObjectives`: whether this unit may be aimed at.
    virtual bool JudgeSpecificObjectives(int aimId, std::string& reason) const;
    /// Resolves the cast, starts the cooldown and ends the turn.
    virtual void DoCast(int aimId);
    virtual void DoCast(Cell pos);
    /// The range in which a hit on this unit rolls; none for a skill that deals no damage.
    virtual std::optional<DamageRange> EffectEstimate(int aimId) const;
    /// What a friendly cast gives this unit; none for a skill that only gives buffs.
    virtual std::optional<StatusChangeEntity> RecoverySkills(int aimId) const;
    int GetLeftCD() const { return cd; }
    /// Called at each of the owner's turn starts.
    virtual void CoolDown();

    // Enhancements.
    std::vector<SkillEnhancementType> GetAllowedSkillEnhancements() const;
    void AddSkillEnhancement(SkillEnhancementType type);
    bool SkillEnhancementsContains(SkillEnhancementType type) const;
    /// The skill's own words for an enhancement, or nothing. Panels ask `ActiveSkillEnhancementDescription`.
    std::string GetEnhancementDescription(SkillEnhancementType type) const;
    /// The stored form of what is learned: ascending positions in the allowed list.
    std::vector<int> GetLearnedSkillEnhancementIndexes() const;
    /// Skips positions that the allowed list does not have.
    void LoadLearnedSkillEnhancementIndexs(const std::vector<int>& indexes);

    // Owners. Copies made from a role's skill share its learned enhancements.
    int GetCharacterId() const { return characterId; }
    bool IsGameSkill() const { return role == nullptr && characterId == 0; }
    std::shared_ptr<ActiveSkill> CopyActiveSkillForRoleFromFigure(const Role& owner) const;
    std::shared_ptr<ActiveSkill> CopyActiveSkillForRoleFromRole(const Role& owner) const;
    std::shared_ptr<ActiveSkill> CopyActiveSkillForCharacterFromRole(int unitId) const;

protected:
    // Within a skill `Buff`, `Heal` and the like are enhancements, not the classes of those names.
    using enum SkillEnhancementType;

    ActiveSkill(const SkillTraits& traits, SkillOwner owner);

    /// What the cast does. By default a skill with a `power` hits its aim, or with `EnemyAll` every opponent.
    virtual void Resolve(int aimId);
    /// Why the skill cannot be cast although it is affordable and ready; none if it can.
    virtual std::optional<std::string> Refusal() const { return std::nullopt; }
    /// The description after the name. By default `text`, filled in with `PowerAmount()`.
    virtual std::string Describe() const;

    /// Starts the cooldown, if the skill has one.
    virtual void StartCooldown();
    /// Posts the next turn, unless the delay is `kNoDelay`.
    void EndTurn() const;

    bool Has(SkillEnhancementType type) const { return SkillEnhancementsContains(type); }
    /// `text` once the enhancement is learned, else nothing.
    std::string_view With(SkillEnhancementType type, std::string_view text) const;
    /// How long the skill's buff lasts: three turns, four with `Buff`.
    int BuffTurns() const { return Has(Buff) ? 4 : 3; }

    CharacterController& Caster() const;
    CharacterStatus& CasterStatus() const;
    std::vector<int> OpponentIds() const;

    /// The caster's outgoing strength or magic.
    float CasterPower(DamageType type) const;
    /// What is left of `power` after the aim's defence and all multipliers.
    float DamageOn(int aimId, DamageType type, float power, int ignoredDefencePercent = 0) const;
    /// The range of a hit of that `power`.
    DamageRange HitRange(int aimId, DamageType type, float power, int ignoredDefencePercent = 0) const;
    /// `change` with the heal factors of this skill, its caster and the aim.
    StatusChangeEntity Recovery(int aimId, const StatusChangeEntity& change) const;

    /// The owner's strength, magic or healing power; none for a roster template.
    std::optional<int> OwnerProperty(MainProperty property) const;
    /// `factor` times the owner's property, rounded up. A roster template shows `formula`, or without one the
    /// property's name and any factor other than 1.
    std::string Amount(MainProperty property, float factor, std::string_view formula = {}) const;
    /// The `Amount` of the traits' `power`, with `Damage` counted in.
    std::string PowerAmount() const;
    /// `factor` as descriptions show it: 30 % higher once the enhancement is learned.
    float RaisedBy(SkillEnhancementType type, float factor) const;

    const int characterId;
    const Role* const role;
    int cd = 0;  ///< Owner turn starts until the skill is ready.

private:
    virtual std::shared_ptr<ActiveSkill> MakeFor(SkillOwner owner) const = 0;
    std::shared_ptr<ActiveSkill> MakeSharingLearned(SkillOwner owner) const;

    const SkillTraits& traits_;
    std::shared_ptr<std::vector<SkillEnhancementType>> skillEnhancements_;
};

using ActiveSkillList = std::vector<std::shared_ptr<ActiveSkill>>;

/// Gives the skill class `T` its constructors and its copies, from its `static constexpr kTraits`.
template <class T, class Base = ActiveSkill>
class SkillOf : public Base {
public:
    SkillOf() : SkillOf(SkillOwner{}) {}
    explicit SkillOf(SkillOwner owner) : Base(T::kTraits, owner) {}

private:
    std::shared_ptr<ActiveSkill> MakeFor(SkillOwner owner) const final { return std::make_shared<T>(owner); }
};

/// One new skill of each class, for a role, for a unit or, with no argument, as roster templates.
template <class... Skills>
ActiveSkillList MakeSkills(SkillOwner owner = {}) {
    return {std::make_shared<Skills>(owner)...};
}

namespace ActiveSkillEnhancementDescription {

/// What the player reads about one enhancement of one skill.
std::string GetDesc(SkillEnhancementType type, const ActiveSkill& skill);

}  // namespace ActiveSkillEnhancementDescription

}  // namespace quorvane
