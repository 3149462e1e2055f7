/// Buffs that hurt, heal or give energy at each of their holder's turn starts.
#pragma once

#include <fmt/core.h>

#include "foundation/enums.h"
#include "skills/buffs/buff.h"

namespace quorvane {

// A forward declaration is enough, because this header only holds the skill through a shared_ptr.
class ActiveSkill;

/// Damage that is credited to its caster, who may have left the field since.
class DamageOverTime : public Buff {
protected:
    /// `times` is the damage of each turn, before the holder's defences against `type`.
    DamageOverTime(const BuffTraits& traits, BuffCounters counters, int casterId, DamageType type)
        : Buff(traits, counters), casterId_(casterId), type_(type) {}

private:
    // Private here although the turn loop needs it: calls arrive through the virtual function of
    // the base class.
    void OnTurnStart(int id) override;
    // Returns the damage as a positive number; OnTurnStart negates it when it changes the HP.
    int DamageOn(int id) const;

    // An id rather than a pointer, so the buff does not keep its caster alive. The caster is
    // looked up again on each turn.
    int casterId_;
    // Chooses the path in DamageOn: True skips the defences, Physics uses the physical ones, and
    // any other value is treated as magic.
    DamageType type_;
};

/// Never runs out. Added layers count for whoever poisoned the holder first.
class Poison final : public BuffOf<Poison, DamageOverTime> {
public:
    // No countdown is set here, and the text has no {turns} to fill in, unlike the timed damage
    // buffs below.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Poison,
                                        .stackLimit = kUnlimitedStack,
                                        .badge = BuffBadge::Times,
                                        .text = "每回合造成{times}魔法伤害"};
    // The layers are stored in `times`, which DamageOn reads as the damage, so 3 layers deal 3
    // magic damage before defences.
    Poison(int casterId, int layers) : BuffOf({.times = layers}, casterId, DamageType::Magic) {}
};

// Magic damage for a limited number of turns. The tick itself is inherited; this class only
// supplies the traits, the counters and the damage type.
class BuffCurseOfPain final : public BuffOf<BuffCurseOfPain, DamageOverTime> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::CurseOfPain,
                                        .countdown = BuffCountdown::AtTurnStart,
                                        .text = "每回合造成{times}点伤害，持续{turns}回合"};
    BuffCurseOfPain(int damagePerTurn, int casterId, int turns)
        : BuffOf({.times = damagePerTurn, .turns = turns}, casterId, DamageType::Magic) {}
};

// Built like BuffCurseOfPain, but its damage is physical, so the holder's physical defence lessens
// it.
class BuffLethalPoison final : public BuffOf<BuffLethalPoison, DamageOverTime> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::LethalPoison,
                                        .countdown = BuffCountdown::AtTurnStart,
                                        .text = "每回合造成{times}点伤害，持续{turns}回合"};
    BuffLethalPoison(int damagePerTurn, int casterId, int turns)
        : BuffOf({.times = damagePerTurn, .turns = turns}, casterId, DamageType::Physics) {}
};

/// A bleed, which only a shield lessens.
class BuffJianChiHu final : public BuffOf<BuffJianChiHu, DamageOverTime> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::JianChiHu,
                                        .countdown = BuffCountdown::AtTurnStart,
                                        .text = "每回合造成{times}点真实伤害，持续{turns}回合"};
    // The caller chooses only the damage; the duration is fixed at 5 turns. DamageType::True makes
    // DamageOn return that damage as it stands.
    BuffJianChiHu(int damagePerTurn, int casterId)
        : BuffOf({.times = damagePerTurn, .turns = 5}, casterId, DamageType::True) {}
};

// Heals a set amount each turn, and the enhanced form also gives energy. The set amount still
// passes through CalExtraRecoverByAim, so the holder may gain a different number.
class BuffRecovery final : public BuffOf<BuffRecovery> {
public:
    // The traits hold no text, because the wording depends on the enhancement and is built in
    // GetDescription.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Recovery,
                                        .countdown = BuffCountdown::AtTurnStart};
    // The enhancement is not kept as a flag. It becomes 5 or 0 energy per turn, and GetDescription
    // tests that number again.
    BuffRecovery(int healPerTurn, int casterId, int turns, bool enhancement)
        : BuffOf({.turns = turns}),
          healPerTurn_(healPerTurn),
          casterId_(casterId),
          magicPerTurn_(enhancement ? 5 : 0) {}

    std::string GetDescription() const override {
        // The second placeholder receives an empty string when there is no energy to give, so the
        // sentence closes up around it. Its 5 is written out and must match the one in the
        // constructor.
        return fmt::format("每回合恢复{}点生命，{}持续{}回合", healPerTurn_,
                           magicPerTurn_ > 0 ? "5点能量" : "", lastTurn);
    }

private:
    void OnTurnStart(int id) override;

    // The heal before any recovery bonuses; the description shows this number.
    int healPerTurn_;
    // Receives the healing statistics and the threat, even when someone else holds the buff.
    int casterId_;
    int magicPerTurn_;
};

/// Spends the holder's anger on healing. Only ever cast on oneself.
class BuffRageRegeneration final : public BuffOf<BuffRageRegeneration> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::RageRegeneration,
                                        .countdown = BuffCountdown::AtTurnStart};
    // The two enhancements are independent: the first raises the healing per point of anger, the
    // second the number of points that may be spent. With both, a holder with 100 max HP and 30
    // anger has a base heal of 10 + 1 * 30 * 1.5 = 55.
    BuffRageRegeneration(int turns, bool enhancement, bool enhancement2,
                         std::shared_ptr<const ActiveSkill> skill)
        : BuffOf({.turns = turns}),
          percentPerAnger_(enhancement ? 1.5f : 1.0f),
          maxAnger_(enhancement2 ? 30 : 20),
          skill_(std::move(skill)) {}

    std::string GetDescription() const override {
        return fmt::format(
            "每回合恢复10%最大生命，并最多消耗{}点怒气，每消耗一点怒气，恢复{}%最大生命，持续{}回合",
            maxAnger_, percentPerAnger_, lastTurn);
    }

private:
    void OnTurnStart(int id) override;

    // Percent of max HP healed for each point of anger, so 1.5 means 1.5%, not a multiplier of
    // 150%.
    float percentPerAnger_;
    // The most that one turn may spend. A holder with less spends all it has, and one with none
    // still gets the basic tenth of max HP.
    int maxAnger_;
    // Shared ownership keeps the skill alive as long as the buff, since each turn hands its raw
    // pointer to CalExtraRecover.
    std::shared_ptr<const ActiveSkill> skill_;
};

// Gives energy and nothing else, with no statistics or threat. The 5 is written both in the text
// and in OnTurnStart, so the two must change together.
class BuffMagicTeleportation final : public BuffOf<BuffMagicTeleportation> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::MagicTeleportation,
                                        .countdown = BuffCountdown::AtTurnStart,
                                        .text = "每回合恢复5点魔法，持续{turns}回合"};
    explicit BuffMagicTeleportation(int turns) : BuffOf({.turns = turns}) {}

private:
    void OnTurnStart(int id) override;
};

// Works in two ways: the dodge and damage bonuses are answered whenever they are asked for, while
// the optional heal happens at the turn start.
class BuffDodging final : public BuffOf<BuffDodging> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Dodging,
                                        .countdown = BuffCountdown::AtTurnStart};
    BuffDodging(int turns, bool heals, int decreaseDamagePercent)
        : BuffOf({.turns = turns}), heals_(heals), decreaseDamagePercent_(decreaseDamagePercent) {}

    int IncreaseDod() const override { return 50; }
    // The constructor takes a reduction but this reports an increase, hence the sign: 20 becomes
    // -20, or 20% less damage.
    int IncreaseDamagedPercentByAll() const override { return -decreaseDamagePercent_; }
    std::string GetDescription() const override {
        return fmt::format("增加50%的闪避{}，持续{}回合", heals_ ? "，并且每回合恢复10%已损血量" : "",
                           lastTurn);
    }

private:
    void OnTurnStart(int id) override;

    // Switches on both the heal in OnTurnStart and the phrase about it in the description.
    bool heals_;
    int decreaseDamagePercent_;
};

/// The threat tables pass most of the holder's threat on to the caster.
class BuffProtectingBlessing final : public BuffOf<BuffProtectingBlessing> {
public:
    // Counts down at the turn's end, whereas the other timed buffs in this header do so at its
    // start.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::ProtectingBlessing,
                                        .countdown = BuffCountdown::AtTurnEnd};
    BuffProtectingBlessing(int minusDamaged, bool healPerTurn, int turns, int casterId)
        : BuffOf({.turns = turns}),
          minusDamaged_(minusDamaged),
          healPerTurn_(healPerTurn),
          casterId_(casterId) {}

    // Negated for the same reason as in BuffDodging: a stored 30 is reported as -30.
    int IncreaseDamagedPercentByAll() const override { return -minusDamaged_; }
    // Lets other code find the unit that shares the holder's threat. The 70% in the description is
    // only text here; this class keeps no such number.
    int GetCasterId() const { return casterId_; }
    std::string GetDescription() const override {
        return fmt::format("降低{}%受到的伤害{},造成的仇恨70%转移给施放者，持续{}回合", minusDamaged_,
                           healPerTurn_ ? "，每回合恢复10%已损生命" : "", lastTurn);
    }

private:
    void OnTurnStart(int id) override;

    int minusDamaged_;
    // A switch, not an amount, unlike the field of the same name in BuffRecovery. The amount is a
    // tenth of the HP lost so far, so it shrinks as the holder recovers.
    bool healPerTurn_;
    // Credited with the healing as well, so the threat for it falls on the caster and not on the
    // holder.
    int casterId_;
};

}  // namespace quorvane
