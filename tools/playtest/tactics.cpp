/*
 * Plans a turn by scoring the pairs of a cell to stand on and a skill to cast, and keeping the
 * best. `PossibleCasts` first lists the casts with a worth that does not depend on the cell,
 * partly drawn at random; `PlanTurn` then adds what `WorthOfStanding` gives for each cell and asks
 * `AimFrom` whether the cast reaches from there. All worths are added up on one scale, so changing
 * one constant shifts the balance between attacking, healing, resting and moving.
 */
#include "playtest/tactics.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "battle/character_controller.h"
#include "battle/position_service.h"
#include "playtest/game_run.h"
#include "skills/active/active_skill.h"

namespace quorvane::playtest {
namespace {

using PositionService::GetDistance;

/// Every hero's second skill is the one that passes the turn: a guard, or a rest that restores mana.
constexpr std::size_t kRestingSkill = 1;
constexpr int kHealerDistance = 3;

// What casts are worth, on one scale.
constexpr float kAnyHit = 10;
// Comes on top of `kAnyHit`, in proportion to the health and shield that the hit takes: a felling
// blow is worth 35.
constexpr float kFelling = 25;
constexpr float kSavingALife = 60;
constexpr float kFillingMana = 18;
constexpr float kRestWhenDrained = 12;
constexpr float kSummoning = 25;
constexpr float kMostForABuff = 18;
// A random bonus for the skills after the first two, so that equal situations are not always
// played alike.
constexpr float kMostWhim = 6;
constexpr float kStepOutOfPlace = 0.5f;

// Holds the result between 0 and 1, so damage or healing beyond what is needed earns nothing more.
// A `whole` of 0 counts as 1, which avoids a division by zero.
float Share(float part, int whole) {
    return std::clamp(part / static_cast<float>(std::max(whole, 1)), 0.0f, 1.0f);
}
float Share(int part, int whole) { return Share(static_cast<float>(part), whole); }

/// One thing to cast, wherever the unit then stands.
struct Cast {
    // An index into the unit's active skills, with its extra skill, if any, counted after them.
    std::size_t skill;
    const CharacterController* target;  ///< None for a free cell.
    int range;
    float worth;
};

bool ReachesEverywhere(AimType aim) { return aim == AimType::EnemyAll || aim == AimType::FriendlyAll; }

// `reason` is there because `JudgeSpecificObjectives` takes it; its text is not used. Aims without
// a case, such as a free cell, have no unit as target and give false.
bool MayAimAt(const ActiveSkill& skill, const CharacterController& self, const CharacterController& target) {
    switch (std::string reason; skill.GetAimType()) {
        case AimType::Self: return &target == &self;
        case AimType::Enemy:
        case AimType::EnemyAll: return target.isEnemy;
        case AimType::Friendly:
        case AimType::FriendlyAll: return !target.isEnemy;
        case AimType::PartnerMana:
            return !target.isEnemy && &target != &self && target.csp.energyType == EnergyType::Mana;
        case AimType::SpecificObjectives: return skill.JudgeSpecificObjectives(target.id, reason);
        default: return false;
    }
}

/// None for a skill whose effect has no figure.
std::optional<float> WorthOn(const ActiveSkill& skill, const CharacterController& target) {
    const CharacterStatus& status = target.status;
    if (target.isEnemy) {
        const std::optional<DamageRange> damage = skill.EffectEstimate(target.id);
        if (!damage) return std::nullopt;
        // An average damage of 20 against 30 health and a shield of 10 takes half, which makes 10
        // + 25 * 0.5 = 22.5.
        return kAnyHit + kFelling * Share((damage->low + damage->high) / 2, status.curHP + status.curShield);
    }
    const std::optional<StatusChangeEntity> gift = skill.RecoverySkills(target.id);
    if (!gift) return std::nullopt;
    const int wound = status.GetMaxHP() - status.curHP;
    // Healing counts up to the wound, and a shield only for what it adds to the present one. A
    // unit at 60 of 100 health that is offered 50 has a wound of 40 and is mended by 40, which
    // gives 60 * 0.4 * 1.5 = 36. An unhurt unit scores 0 here, even for a shield.
    const int mended = std::min(gift->hpChange, wound) + std::max(gift->shieldChange - status.curShield, 0);
    const int filled = std::min(gift->energyChange, status.GetMaxEnergy() - status.curEnergy);
    // Without the last factor, the 0.5 would reward a cast that mends nothing. Mana earns its full
    // 18 once half of the maximum is refilled.
    return kSavingALife * Share(wound, status.GetMaxHP()) * (0.5f + Share(mended, wound)) *
               (mended > 0 ? 1.0f : 0.0f) +
           kFillingMana * Share(filled, status.GetMaxEnergy() / 2);
}

float WorthOfRest(const CharacterController& unit) {
    if (unit.csp.energyType != EnergyType::Mana) return 1;
    const float drained = 1 - Share(unit.status.curEnergy, unit.status.GetMaxEnergy());
    // Squared, so that resting appeals only when mana is low: 4 at half, 13 when empty.
    return 1 + kRestWhenDrained * drained * drained;
}

void AddCasts(const CharacterController& unit, const ActiveSkill& skill, std::size_t index, GameRun& run,
              std::vector<Cast>& casts) {
    const int range = unit.GetSkillRange(skill);
    if (index == kRestingSkill && skill.GetAimType() == AimType::Self)
        return casts.push_back({index, &unit, 0, WorthOfRest(unit)});
    if (skill.GetAimType() == AimType::OpenSpace) return casts.push_back({index, nullptr, range, kSummoning});

    const float whim = index > kRestingSkill ? kMostWhim * run.DrawShare() : 0;
    // Drawn once for the skill, so its targets compete on nearly equal terms; the further share of
    // up to 1 for a single target decides among them.
    const float buffWorth = kMostForABuff * run.DrawShare();
    const bool forAll = ReachesEverywhere(skill.GetAimType());
    // The unlimited range lets the distance test in `AimFrom` pass from any cell.
    Cast onAll{index, nullptr, std::numeric_limits<int>::max(), whim};
    for (const CharacterPtr& target : BattleDataHolder::GetAllActiveCharacters()) {
        if (!MayAimAt(skill, unit, *target)) continue;
        const std::optional<float> worth = WorthOn(skill, *target);
        if (!forAll)
            casts.push_back(
                {index, target.get(), range, worth ? *worth + whim : buffWorth + run.DrawShare()});
        // The worths of all targets are summed in one cast, so three enemies at 22.5 make 67.5
        // besides the whim. The last target stands for all, as one cell is enough to press.
        onAll.target = target.get();
        onAll.worth += worth.value_or(buffWorth / 2);
    }
    if (forAll && onAll.target != nullptr) casts.push_back(onAll);
}

std::vector<Cast> PossibleCasts(const CharacterController& unit, GameRun& run) {
    ActiveSkillList skills = unit.csp.activeSkillList;
    if (unit.extraSkill) skills.push_back(unit.extraSkill);
    std::vector<Cast> casts;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Skills that cannot be cast are passed over without renumbering the rest, since the plan
        // names a skill by its index.
        if (skills[i]->CanCast()) AddCasts(unit, *skills[i], i, run, casts);
    }
    return casts;
}

// Answers the largest int when there are no enemies.
int DistanceToEnemy(Cell cell, const CharacterList& enemies) {
    int nearest = std::numeric_limits<int>::max();
    for (const CharacterPtr& enemy : enemies)
        nearest = std::min(nearest, GetDistance(cell, enemy->status.pos));
    return nearest;
}

/// Fighters close in until their weapon reaches, and healers keep behind them.
float WorthOfStanding(const CharacterController& unit, Cell cell, const CharacterList& enemies) {
    const int wanted = unit.profession == Profession::Priest
                           ? kHealerDistance
                           : unit.GetSkillRange(*unit.csp.activeSkillList.at(0));
    // Half the price of one step out of place: a unit stays where it is among equally good cells,
    // but still moves for a cell that is one step better.
    const float stay = cell == unit.status.pos ? kStepOutOfPlace / 2 : 0;
    return stay - kStepOutOfPlace * static_cast<float>(std::abs(DistanceToEnemy(cell, enemies) - wanted));
}

/// The cell to press for the cast once the unit stands on `from`; none if it cannot be cast from there.
std::optional<Cell> AimFrom(const CharacterController& unit, Cell from, const Cast& cast,
                            const CharacterList& enemies) {
    // A unit that aims at itself must be pressed where it will stand, not where it stands now.
    if (cast.target == &unit) return from;
    if (cast.target != nullptr) {
        const Cell aim = cast.target->status.pos;
        return GetDistance(from, aim) <= cast.range ? std::optional(aim) : std::nullopt;
    }
    std::vector<Cell> free = BattleDataHolder::GetFreePosInRange(from, cast.range);
    // The unit itself will be on this cell by then. The emptiness test must follow, as `min` needs
    // at least one element.
    std::erase(free, from);
    if (free.empty()) return std::nullopt;
    return std::ranges::min(free, {}, [&](Cell cell) { return DistanceToEnemy(cell, enemies); });
}

}  // namespace

TurnPlan PlanTurn(const CharacterController& unit, GameRun& run) {
    // In any other status a move of 0 is asked for, so the unit plans from where it stands.
    const bool mayMove = unit.characterControllerStatus == CharacterControllerStatus::InitChoose;
    const CharacterList enemies = BattleDataHolder::GetAllActiveEnemys();
    const std::vector<Cast> casts = PossibleCasts(unit, run);

    std::optional<TurnPlan> best;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const Cell cell :
         PositionService::GetMoveRange(unit.status.pos, mayMove ? unit.status.GetMove() : 0)) {
        const float standing = WorthOfStanding(unit, cell, enemies);
        for (const Cast& cast : casts) {
            // Checked before aiming, which spares the search for casts that cannot win. On equal
            // worth the plan found first stays.
            if (cast.worth + standing <= bestWorth) continue;
            if (const std::optional<Cell> aim = AimFrom(unit, cell, cast, enemies)) {
                best = {cell, cast.skill, *aim};
                bestWorth = cast.worth + standing;
            }
        }
    }
    // Reached when no listed cast can be aimed from any cell, a resting skill included.
    if (!best) throw Stall(unit.characterName + " has nothing to cast");
    return *best;
}

}  // namespace quorvane::playtest
