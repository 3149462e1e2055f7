/*
 * Works out who is hit when an enemy strikes an area or calls on others to strike. A detonation
 * spends one cast on a mark and a later one on the blast, keeping the number of units hit in a
 * field while the damage is dealt, because the estimate reads it there. The whirlwind gathers its
 * victims before a single call hits them together. The salvo deals no damage itself but queues a
 * derived shot on other archers.
 */
#include "skills/active/enemy_area_skills.h"

#include "foundation/common_util.h"
#include "skills/active/derived_skills.h"
#include "skills/active/skill_kit.h"

namespace quorvane {
namespace {

CharacterList FindAllArcherTeammates(int id) {
    // The false leaves the caster out, so an archer that stands alone finds nobody to command.
    CharacterList archers = BattleDataHolder::GetAllAliveTeammates(id, false);
    std::erase_if(archers, [](const CharacterPtr& unit) { return unit->profession != Profession::Archer; });
    return archers;
}

}  // namespace

std::optional<DamageRange> Detonation::EffectEstimate(int aimId) const {
    // Zero means that no blast is under way. It also keeps the division in
    // ArcaneCollision::PowerOnEach from meeting a zero.
    if (aimCount_ == 0) return std::nullopt;
    return HitRange(aimId, DamageType::Magic, PowerOnEach(aimCount_));
}

template <class Mark>
void Detonation::MarkOrDetonate(int aimId) {
    CharacterStatus& aim = UnitOnField(aimId).status;
    if (!aim.GetBuffByType<Mark>()) return SingleDebuff(*this, aimId, std::make_shared<Mark>());

    aim.RemoveBuffByType<Mark>();
    const std::vector<int> aimIds = UnitsAround(aimId, 1);
    // Set before the hits and cleared after them, so that the estimate sees the right share. With
    // magic 100 and a factor of 1.5, three units take 50 each before other changes.
    aimCount_ = static_cast<int>(aimIds.size());
    MultipleHostile(*this, aimIds);
    aimCount_ = 0;
}

void ArcaneCollision::Resolve(int aimId) { MarkOrDetonate<BuffArcaneCollision>(aimId); }

float ArcaneCollision::PowerOnEach(int aimCount) const {
    return GetMagicDamage(characterId) * kTraits.power->factor / static_cast<float>(aimCount);
}

void BigMagicBall::Resolve(int aimId) { MarkOrDetonate<BuffBigMagicBall>(aimId); }

void AcidRain::Resolve(int /*aimId*/) {
    MultipleHostile(*this, OpponentIds(), {.buffs = OneBuff<BuffAcidRain>()});
}

void Whirlwind::Resolve(int /*aimId*/) {
    std::vector<int> distant = OpponentIds();
    std::vector<int> aimIds;
    std::vector<Cell> freeCells;
    for (const Cell cell : PositionService::GetGridsAround(CasterStatus().pos, true)) {
        if (const CharacterPtr neighbour = BattleDataHolder::GetActiveCharacterByPos(cell)) {
            aimIds.push_back(neighbour->id);
            // A neighbour is already in reach, so it must not be pulled or listed a second time.
            // For an ally this erases nothing.
            std::erase(distant, neighbour->id);
        } else {
            freeCells.push_back(cell);
        }
    }
    // Ends when either cells or distant opponents run out. Take five opponents, one of them
    // adjacent along with an ally, and two free cells: two of the four distant ones are pulled,
    // and four units are hit.
    for (const Cell cell : freeCells) {
        if (distant.empty()) break;
        const int pulledId = distant[CommonUtil::GetRandomInt(0, static_cast<int>(distant.size()))];
        std::erase(distant, pulledId);
        UnitOnField(pulledId).JumpTo(cell);
        aimIds.push_back(pulledId);
    }
    MultipleHostile(*this, aimIds);
}

std::optional<std::string> Salvo::Refusal() const {
    if (FindAllArcherTeammates(characterId).empty()) return "没有存活的弓箭手";
    return std::nullopt;
}

void Salvo::Resolve(int aimId) {
    for (const CharacterPtr& archer : FindAllArcherTeammates(characterId)) {
        archer->QueueDerivedSkill(std::make_shared<ShootDerived>(archer->id), aimId);
    }
    BattleProcessService::GetInstance().SkillDelay(characterId, *this);
}

void Salvo::StartCooldown() {
    // With no other archer alive, cd is left as it was.
    if (!FindAllArcherTeammates(characterId).empty()) ActiveSkill::StartCooldown();
}

}  // namespace quorvane
