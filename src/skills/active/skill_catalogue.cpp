#include "skills/active/skill_catalogue.h"

#include <array>

#include "skills/active/archer_skills.h"
#include "skills/active/boss_skills.h"
#include "skills/active/derived_skills.h"
#include "skills/active/enemy_area_skills.h"
#include "skills/active/enemy_strike_skills.h"
#include "skills/active/enemy_summon_skills.h"
#include "skills/active/mage_skills.h"
#include "skills/active/poison_skills.h"
#include "skills/active/priest_skills.h"
#include "skills/active/puppet_skills.h"
#include "skills/active/tank_skills.h"
#include "skills/active/totem_skills.h"
#include "skills/active/warrior_skills.h"

namespace quorvane::SkillCatalogue {
namespace {

template <class Skill>
std::shared_ptr<ActiveSkill> Create(SkillOwner owner) {
    return std::make_shared<Skill>(owner);
}

template <class... Skills>
constexpr std::array<Entry, sizeof...(Skills)> kEntriesOf{Entry{&Skills::kTraits, &Create<Skills>}...};

// By family.
// clang-format off
constexpr auto kEntries = kEntriesOf<
    NormalAttack, Bash, AngerSlash, BloodStrike, BasicReinforcement, Fast, LethalPoison,
    Shoot, DeadStrike, RainOfArrows, SetUpArrow, PrecisionShooting, MarkTarget, ChainShooting,
    Orbz, FireBall, IceArrow, Burn, Flame,
    SummonPuppet, EvilRage, EvilSacrifice, PoisonClaw,
    Defend, RageRegeneration, Dodge, ProtectingBlessing, WrathStrike, FullForceStrike, Mockery, DelayedAttack,
    Heal, GreaterHeal, GroupHeal, HolyShield, Recover, MagicTeleportation, UnrivaledPower, Meditate,
    HealTotem, EnergyTotem, EnergyRecover,
    NormalAttackDerived, ShootDerived, DamageEchoDerived, SearingAuraActive, SelfExplosionActive, DivisionDerived,
    ArcaneDistortion, TouchOfCalamity, UpgradeStrike, ThreeSectionSlash, ShadowRaid, CurseOfPain,
    ArcaneCollision, BigMagicBall, AcidRain, MagicBlast, Whirlwind, Salvo,
    Wait, Clone, SummonGhoul, Symbiosis,
    Sweeping, ShadowSummoning, ShadowSpear, TwoStrikeKill,
    PoisonBall, DoublePoison, SummonPoisonousWarrior, ToxicSummon, ToxinTransfer,
    ToxicAttack, GroupInfection, ToxicSelfExplosion>;
// clang-format on

}  // namespace

std::span<const Entry> All() { return kEntries; }

std::shared_ptr<ActiveSkill> CreateByClassName(std::string_view className, SkillOwner owner) {
    for (const Entry& entry : kEntries) {
        if (entry.traits->className == className) return entry.create(owner);
    }
    return nullptr;
}

}  // namespace quorvane::SkillCatalogue
