/*
 * Holds the turn logic of five simple enemies. Each class sorts the unit's skills into roles in
 * Bind, which must succeed before Decide is called, because Decide uses the stored skills without
 * testing them. Decide then returns an act, mostly through the shared helpers that weigh a special
 * skill against a plain attack. The helpers at the top rank possible targets, and their order
 * matters, since the first target within reach is taken.
 */
#include "enemies/ai/basic_policies.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "battle/character_controller.h"
#include "battle/position_service.h"
#include "foundation/common_util.h"
#include "skills/active/priest_skills.h"
#include "skills/active/summon_skill.h"

namespace quorvane {
namespace {

constexpr float kWoundedRatio = 0.5f;

// These aims need no chosen target, so such a skill can be cast from where the unit stands.
bool IsUntargeted(const ActiveSkill& skill) {
    const AimType aim = skill.GetAimType();
    return aim == AimType::EnemyAll || aim == AimType::FriendlyAll || aim == AimType::Partner ||
           aim == AimType::Self;
}

// The names are found by position and must keep the order of AimType. A value past the end makes
// `at` throw.
std::string_view NameOf(AimType aim) {
    constexpr std::array kNames{"Enemy",       "EnemyAll", "Friendly",  "FriendlyAll", "Partner",
                                "PartnerMana", "Position", "OpenSpace", "Self",        "SpecificObjectives"};
    return kNames.at(static_cast<std::size_t>(aim));
}

// The sort is stable, so units at equal distance keep their given order: distances 3, 1, 3 give
// the second unit, then the first, then the third.
std::vector<int> NearestFirst(CharacterList units, Cell from) {
    std::ranges::stable_sort(units, {}, [from](const CharacterPtr& unit) {
        return PositionService::GetDistance(from, unit->status.pos);
    });
    return BattleDataHolder::IdsOf(units);
}

// Both sides are converted before dividing, since whole numbers would turn 30 of 60 into 0.
float HealthRatio(const CharacterPtr& unit) {
    return static_cast<float>(unit->status.curHP) / static_cast<float>(unit->status.GetMaxHP());
}

/// The enemy side's wounded, worst hurt first; of two equally hurt, the one with more hit points.
std::vector<int> Wounded() {
    CharacterList units = BattleDataHolder::GetAllActiveEnemys();
    // Exactly half still counts as wounded: 50 of 100 stays, 51 of 100 is dropped.
    std::erase_if(units, [](const CharacterPtr& unit) { return HealthRatio(unit) > kWoundedRatio; });
    // The hit points are negated to put the larger first on a tie. With 20 of 100 and 40 of 200
    // both ratios are 0.2, and -40 sorts before -20.
    std::ranges::stable_sort(units, {}, [](const CharacterPtr& unit) {
        return std::pair(HealthRatio(unit), -unit->status.curHP);
    });
    return BattleDataHolder::IdsOf(units);
}

}  // namespace

bool OnlyOneNormalSkillEnemy::Bind(const Skills& skills) {
    if (skills.size() != 1) return false;
    skill_ = skills.front();
    return true;
}

EnemyPolicy::Act OnlyOneNormalSkillEnemy::Decide() { return AttackByThreat(skill_); }

// The two tests are opposites, so two skills with both roles filled means exactly one of each.
bool SkillNeedNotChooseAim::Bind(const Skills& skills) {
    noSelectedSkill_ = LastSkill(skills, IsUntargeted);
    basicSkill_ = LastSkill(skills, std::not_fn(IsUntargeted));
    return skills.size() == 2 && noSelectedSkill_ && basicSkill_;
}

EnemyPolicy::Act SkillNeedNotChooseAim::Decide() {
    return noSelectedSkill_->CanCast() ? CastInPlace(noSelectedSkill_) : AttackByThreat(basicSkill_);
}

// Further skills are allowed, and the last of each kind wins: of two plain skills followed by a
// conditional one, the second plain skill becomes the attack.
bool OneSkillWithCondition::Bind(const Skills& skills) {
    conditionSkill_ = LastSkill(skills, Is<EnemyAICanCast>);
    attackSkill_ = LastSkill(skills, std::not_fn(Is<EnemyAICanCast>));
    return conditionSkill_ && attackSkill_;
}

EnemyPolicy::Act OneSkillWithCondition::Decide() {
    return CastOrAttack(conditionSkill_, Candidates(), attackSkill_);
}

// Ranks the targets by the skill's aim; whether the skill accepts a target is tested later, in
// ChooseActForEnemy. Bind doesn't look at the aim, so an unsupported one throws only when a turn
// is decided.
std::vector<int> OneSkillWithCondition::Candidates() const {
    const CharacterController& unit = Unit();
    switch (const AimType aim = conditionSkill_->GetAimType()) {
        case AimType::Enemy: return ThreatList();
        case AimType::Friendly: return NearestFirst(BattleDataHolder::GetAllActiveEnemys(), unit.status.pos);
        case AimType::Partner:
            return NearestFirst(BattleDataHolder::GetAllAliveTeammates(unit.id, false), unit.status.pos);
        default: throw std::invalid_argument(fmt::format("aimType 不正确{}", NameOf(aim)));
    }
}

bool BasicSummoner::Bind(const Skills& skills) {
    summonSkill_ = LastSkill(skills, Is<SummonSkill>);
    attackSkill_ = LastSkill(skills, std::not_fn(Is<SummonSkill>));
    return summonSkill_ && attackSkill_;
}

EnemyPolicy::Act BasicSummoner::Decide() {
    const CharacterController& unit = Unit();
    const auto cells =
        BattleDataHolder::GetFreePosInRange(unit.status.pos, unit.GetSkillRange(*summonSkill_));
    if (cells.empty() || !summonSkill_->CanCast()) return AttackByThreat(attackSkill_);
    // `aimId` stays at -1, which makes the cast go to `aimPos`. The index relies on GetRandomInt
    // leaving out its upper bound: with three cells it may be 0, 1 or 2.
    return {.skill = summonSkill_,
            .aimPos = cells[CommonUtil::GetRandomInt(0, static_cast<int>(cells.size()))]};
}

bool BasicHealer::Bind(const Skills& skills) {
    heal_ = LastSkill(skills, Is<Heal>);
    attackSkill_ = LastSkill(skills, std::not_fn(Is<Heal>));
    return skills.size() == 2 && heal_ && attackSkill_;
}

// With nobody wounded the list is empty and the healer attacks. If a wounded unit is too far away,
// an attack within reach comes first, and only without one does the healer walk toward the
// wounded.
EnemyPolicy::Act BasicHealer::Decide() { return CastOrAttack(heal_, Wounded(), attackSkill_); }

}  // namespace quorvane
