/// Buffs that change their holder's properties, damage or delay, and do nothing by themselves.
#pragma once

#include <fmt/core.h>

#include "skills/buffs/buff.h"

namespace quorvane {

// Given by a passive or a rune set for the whole battle.

class BuffAgileDodge final : public BuffOf<BuffAgileDodge> {
public:
    // Without a countdown the buff is not ended by turns, and with lastTurn at 0 the icon carries
    // no badge.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::AgileDodge, .text = "增加30%闪避几率"};

    int IncreaseDod() const override { return 30; }
};

class BuffCriticalFocus final : public BuffOf<BuffCriticalFocus> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::CriticalFocus, .text = "增加30%暴击几率"};

    int IncreaseCri() const override { return 30; }
};

class BuffCriticalAscension final : public BuffOf<BuffCriticalAscension> {
public:
    // A percentage added to the critical damage only. It does not make critical hits more
    // frequent, unlike BuffCriticalFocus.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::CriticalAscension,
                                        .text = "增加100%暴击伤害"};

    int IncreaseCdb() const override { return 100; }
};

class BuffJianChiHuSelf final : public BuffOf<BuffJianChiHuSelf> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::JianChiHu};
    // The tier is kept in times but is not a stack: with the limit at 0, a new buff brings its own
    // tier and the old one is dropped.
    explicit BuffJianChiHuSelf(int tier) : BuffOf({.times = tier}) {}

    int IncreaseCri() const override { return 20; }
    // Tier 1 has only the 20% critical chance; tier 2 and above add the critical damage. The
    // description tests the same bound.
    int IncreaseCdb() const override { return times >= 2 ? 100 : 0; }
    std::string GetDescription() const override {
        return fmt::format("增加20%暴击几率{}", times >= 2 ? ", 增加100%暴击伤害" : "");
    }
};

// Stacks that grow as the battle goes on.

class BuffDamageGrowing final : public BuffOf<BuffDamageGrowing> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::DamageGrowing, .stackLimit = kUnlimitedStack, .badge = BuffBadge::Times};
    BuffDamageGrowing() : BuffOf({.times = 1}) {}

    // Stacks add up within the one buff: five give 10%, not 2% compounded five times.
    int IncreaseDamagePercent() const override { return 2 * times; }
    std::string GetDescription() const override {
        return fmt::format("增加{}%的所有伤害", IncreaseDamagePercent());
    }
};

class BuffUnitedAgainstCommonEnemy final : public BuffOf<BuffUnitedAgainstCommonEnemy> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::UnitedAgainstCommonEnemy,
                                        .stackLimit = kUnlimitedStack,
                                        .badge = BuffBadge::Times};
    // Each further buff raises the count by one, with no upper bound but that of int.
    BuffUnitedAgainstCommonEnemy() : BuffOf({.times = 1}) {}

    // Two stacks add 200%, which makes three times the damage from this buff alone.
    int IncreaseDamagePercent() const override { return 100 * times; }
    std::string GetDescription() const override {
        return fmt::format("造成的伤害增加{}%", IncreaseDamagePercent());
    }
};

/// Counts the damage that the holder's shadows have dealt.
class BuffShadowLord final : public BuffOf<BuffShadowLord> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::ShadowLord, .stackLimit = kUnlimitedStack, .badge = BuffBadge::Times};
    // Here times is an amount of damage, not a number of layers, so merging sums up what has been
    // dealt.
    explicit BuffShadowLord(int damage) : BuffOf({.times = damage}) {}

    // Integer division: 250 damage gives 25% dealt and, below, 2% taken. Remainders are not lost,
    // as times keeps the full sum.
    int IncreaseDamagePercent() const override { return times / 10; }
    int IncreaseDamagedPercentByAll() const override { return times / 100; }
    std::string GetDescription() const override {
        return fmt::format("增加{}%的所有伤害和{}%受到的伤害", IncreaseDamagePercent(),
                           IncreaseDamagedPercentByAll());
    }
};

/// Counts the strikes in a row on one unit. It is added before the strike, so its text tells of the next one.
class BuffUpgradeStrike final : public BuffOf<BuffUpgradeStrike> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::UpgradeStrike, .stackLimit = kUnlimitedStack, .badge = BuffBadge::Times};
    explicit BuffUpgradeStrike(int aimId) : BuffOf({.times = 1}), aimId_(aimId) {}

    // The first strike gets nothing and the second 20%, because the buff is already in place when
    // the strike is worked out.
    int IncreaseDamagePercent() const override { return 20 * times - 20; }
    std::shared_ptr<Buff> SuperposeNewBuff(const std::shared_ptr<Buff>& buff) override {
        // The cast relies on the rule that only buffs of the same class are merged. Another target
        // returns the new buff, whose times of 1 starts the row again.
        const bool sameAim = static_cast<const BuffUpgradeStrike&>(*buff).aimId_ == aimId_;
        return sameAim ? Buff::SuperposeNewBuff(buff) : buff;
    }
    // One step ahead of IncreaseDamagePercent on purpose: with times at 1 it announces the 20% of
    // the coming strike, so the two must not share a value.
    std::string GetDescription() const override { return fmt::format("造成的伤害增加{}%", 20 * times); }

private:
    // Stays the target of the whole row, since merging happens only when both buffs name the same
    // one.
    int aimId_;
};

class BuffAcidRain final : public BuffOf<BuffAcidRain> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::AcidRain, .stackLimit = kUnlimitedStack, .badge = BuffBadge::Times};
    BuffAcidRain() : BuffOf({.times = 1}) {}

    // Raises magic damage only, by 5% a stack: four stacks make 20%. No countdown wears the stacks
    // down.
    int IncreaseDamagedPercentByMagic() const override { return 5 * times; }
    std::string GetDescription() const override {
        return fmt::format("增加{}%受到的法术伤害", IncreaseDamagedPercentByMagic());
    }
};

/// Counts the poison layers that were moved onto the holder.
class ReturnPoison final : public BuffOf<ReturnPoison> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::Poison, .stackLimit = kUnlimitedStack, .badge = BuffBadge::Times};
    // Several layers can arrive at once, and merging adds them to those already there.
    explicit ReturnPoison(int layers) : BuffOf({.times = layers}) {}

    // Rounded down, so ten layers give 2% dealt and 1% taken. Fewer than four give nothing yet but
    // still count towards the next step.
    int IncreaseDamagePercent() const override { return times / 4; }
    int IncreaseDamagedPercentByAll() const override { return times / 8; }
    std::string GetDescription() const override {
        return fmt::format("造成的伤害增加{}%,受到的伤害增加{}%", IncreaseDamagePercent(),
                           IncreaseDamagedPercentByAll());
    }
};

/// Turns the damage taken into strength for the holder's next cast.
class BuffRetaliationStrike final : public BuffOf<BuffRetaliationStrike> {
public:
    // Needs both a stack limit and a countdown: hits before the turn add up, and the end of the
    // holder's turn clears the whole sum.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::RetaliationStrike,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .stackLimit = kUnlimitedStack,
                                        .badge = BuffBadge::Times,
                                        .text = "增加{times}攻击力"};
    // Merging leaves the older lastTurn as it is, so further hits raise the strength without
    // making it last longer. Hits of 7 and 5 give 12.
    explicit BuffRetaliationStrike(int damage) : BuffOf({.times = damage, .turns = 1}) {}

    int IncreaseStr() const override { return times; }
};

// Boons that run out.

class BuffDefending final : public BuffOf<BuffDefending> {
public:
    // Counted at the turn start, so that one turn lasts through the others' turns until the
    // holder's next one. Counting at the turn end would remove it in the very turn in which the
    // holder took it.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Defending,
                                        .countdown = BuffCountdown::AtTurnStart,
                                        .badge = BuffBadge::None};
    // The enhancement only changes the percentage, never the length.
    explicit BuffDefending(bool enhancement) : BuffOf({.turns = 1}), percent_(enhancement ? 70 : 50) {}

    // The percentage is stored as a positive number for the text and negated here, since less
    // damage taken is a negative increase.
    int IncreaseDamagedPercentByAll() const override { return -percent_; }
    std::string GetDescription() const override { return fmt::format("减少{}%受到的伤害", percent_); }

private:
    int percent_;
};

class BuffMeditation final : public BuffOf<BuffMeditation> {
public:
    // The same life as BuffDefending, but a class of its own: the two neither merge nor replace
    // each other.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Meditation,
                                        .countdown = BuffCountdown::AtTurnStart,
                                        .badge = BuffBadge::None};
    explicit BuffMeditation(bool enhancement) : BuffOf({.turns = 1}), percent_(enhancement ? 50 : 30) {}

    int IncreaseDamagedPercentByAll() const override { return -percent_; }
    std::string GetDescription() const override { return fmt::format("减少{}%受到的伤害", percent_); }

private:
    int percent_;
};

class BuffEvilRage final : public BuffOf<BuffEvilRage> {
public:
    // Counted at the turn end, so a cast in the holder's own turn uses up one of the turns there:
    // 3 turns cover that turn and the next two.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::EvilRage,
                                        .countdown = BuffCountdown::AtTurnEnd};
    // Three flags of the same type follow each other, so a wrong order compiles without a warning.
    // They stand for no extra damage taken, critical chance and critical damage.
    BuffEvilRage(int turns, bool enhancementDamaged, bool enhancementCri, bool enhancementCdb)
        : BuffOf({.turns = turns}),
          enhancementDamaged_(enhancementDamaged),
          enhancementCri_(enhancementCri),
          enhancementCdb_(enhancementCdb) {}

    int IncreaseDamagePercent() const override { return 100; }
    // The flag works the other way round from its two neighbours: when set it removes the drawback
    // instead of adding a gain.
    int IncreaseDamagedPercentByAll() const override { return enhancementDamaged_ ? 0 : 100; }
    int IncreaseCri() const override { return enhancementCri_ ? 20 : 0; }
    int IncreaseCdb() const override { return enhancementCdb_ ? 50 : 0; }
    std::string GetDescription() const override {
        // Each optional part brings its own closing comma, so leaving it out keeps the sentence
        // whole. The order is critical chance, critical damage, drawback, then turns.
        return fmt::format("增加100%造成的伤害，{}{}{}持续{}回合", enhancementCri_ ? "20%的暴击率，" : "",
                           enhancementCdb_ ? "50%的暴击伤害，" : "",
                           enhancementDamaged_ ? "" : "同时受到100%额外伤害，", lastTurn);
    }

private:
    bool enhancementDamaged_;
    bool enhancementCri_;
    bool enhancementCdb_;
};

class BuffUnrivaledPower final : public BuffOf<BuffUnrivaledPower> {
public:
    // Without a stack limit, a new cast replaces the old one: the bonus does not add up, and the
    // turns start afresh.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::UnrivaledPower,
                                        .countdown = BuffCountdown::AtTurnEnd};
    BuffUnrivaledPower(int turns, bool enhancement)
        : BuffOf({.turns = turns}), percent_(enhancement ? 50 : 35) {}

    // Magic damage is left as it is, which sets this buff apart from those that override
    // IncreaseDamagePercent.
    int IncreasePhysicsDamagePercent() const override { return percent_; }
    std::string GetDescription() const override {
        return fmt::format("增加{}%的物理伤害，持续{}回合", percent_, lastTurn);
    }

private:
    int percent_;
};

class BuffFast final : public BuffOf<BuffFast> {
public:
    // Counted before the holder acts: with 2 turns, the next turn start leaves 1 and that turn is
    // still quickened, while the one after it ends the buff.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Fast,
                                        .countdown = BuffCountdown::AtTurnStart};
    // Turns come first and the percentage second. Both are int, so a swap would go unnoticed.
    BuffFast(int turns, int minusDelayPercent)
        : BuffOf({.turns = turns}), minusDelayPercent_(minusDelayPercent) {}

    // Negated because the property is an increase: a cut of 50 is reported as -50.
    int IncreaseSkillDelayPercent() const override { return -minusDelayPercent_; }
    std::string GetDescription() const override {
        return fmt::format("技能延时减少{}%，持续{}回合", minusDelayPercent_, lastTurn);
    }

private:
    int minusDelayPercent_;
};

// Weaknesses.

class BuffIceArrow final : public BuffOf<BuffIceArrow> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::IceArrow,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "增加10%技能延时，持续{turns}回合"};
    // A new hit replaces the buff, so the 10% does not grow. The turns become those of the
    // newcomer, even if the old buff had more left.
    explicit BuffIceArrow(int turns) : BuffOf({.turns = turns}) {}

    int IncreaseSkillDelayPercent() const override { return 10; }
};

class BuffArcaneDistortion final : public BuffOf<BuffArcaneDistortion> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::ArcaneDistortion,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "受到的魔法伤害增加100%，持续{turns}回合"};
    // The first turn end of the holder leaves 1 turn and the second ends the buff; a repeat starts
    // again at 2.
    BuffArcaneDistortion() : BuffOf({.turns = 2}) {}

    int IncreaseDamagedPercentByMagic() const override { return 100; }
};

class BuffTouchOfCalamity final : public BuffOf<BuffTouchOfCalamity> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::TouchOfCalamity,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "受到的物理伤害增加100%，持续{turns}回合"};
    // The physical counterpart of BuffArcaneDistortion. As separate classes, both can weaken the
    // same holder at once.
    BuffTouchOfCalamity() : BuffOf({.turns = 2}) {}

    int IncreaseDamagedPercentByPhysics() const override { return 100; }
};

class BuffHouWang final : public BuffOf<BuffHouWang> {
public:
    // The text leaves out the turns, but the default badge shows how many remain.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::HouWang,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "增加20%受到的伤害"};
    BuffHouWang() : BuffOf({.turns = 3}) {}

    int IncreaseDamagedPercentByAll() const override { return 20; }
};

class ShadowAutophagy final : public BuffOf<ShadowAutophagy> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::ShadowAutophagy,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "受到的伤害翻倍"};
    ShadowAutophagy() : BuffOf({.turns = 3}) {}

    // An increase of 100% is what the text calls doubled. Repeating the buff renews its 3 turns
    // and does not add another 100%.
    int IncreaseDamagedPercentByAll() const override { return 100; }
};

/// Layers of which the holder sheds one at each turn end.
class FadingLayers : public Buff {
public:
    // The base countdown is not called, so traits with a countdown would have no effect here.
    // Three layers go to 2, 1 and 0, and at 0 the buff is over.
    bool SettleInTurnEnding() override { return --times <= 0; }

protected:
    using Buff::Buff;
};

class BuffMoLong final : public BuffOf<BuffMoLong, FadingLayers> {
public:
    // The limit is applied when buffs merge: 8 layers and 5 more make 10. The badge shows times,
    // since lastTurn is not used.
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::MoLong, .stackLimit = 10, .badge = BuffBadge::Times};
    explicit BuffMoLong(int layers) : BuffOf({.times = layers}) {}

    // Weakens along with the layers: 10 give 60%, and after one turn end 9 give 54%.
    int IncreaseDamagedPercentByAll() const override { return 6 * times; }
    std::string GetDescription() const override {
        return fmt::format("增加{}%受到的伤害，每回合减少一层", IncreaseDamagedPercentByAll());
    }
};

class BuffShenLong final : public BuffOf<BuffShenLong, FadingLayers> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::ShenLong, .stackLimit = 10, .badge = BuffBadge::Times};
    explicit BuffShenLong(int layers) : BuffOf({.times = layers}) {}

    // Negative, as it lowers the damage dealt: 10 layers give -30%. The description negates it to
    // show the plain figure.
    int IncreaseDamagePercent() const override { return -3 * times; }
    std::string GetDescription() const override {
        return fmt::format("降低{}%造成的伤害，每回合减少一层", -IncreaseDamagePercent());
    }
};

class BuffMarkTarget final : public BuffOf<BuffMarkTarget> {
public:
    // Has no countdown and starts with empty counters, so it stays through turn ends. A new mark
    // replaces all four values together.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::MarkTarget};
    // The order is damage taken, delay, then damage dealt, which differs from the order in the
    // description. All three are int, so check each call against it.
    BuffMarkTarget(int damagedAddPercent, int addDealyPercent, int damageMinusPercent, bool hittedHeal)
        : damagedAddPercent_(damagedAddPercent),
          addDealyPercent_(addDealyPercent),
          damageMinusPercent_(damageMinusPercent),
          hittedHeal_(hittedHeal) {}

    int IncreaseDamagedPercentByAll() const override { return damagedAddPercent_; }
    // Kept as a positive amount and negated here, while the other two percentages are passed on
    // unchanged.
    int IncreaseDamagePercent() const override { return -damageMinusPercent_; }
    int IncreaseSkillDelayPercent() const override { return addDealyPercent_; }
    /// Whether a hit on the holder heals the attacker.
    bool HittedHeal() const { return hittedHeal_; }
    std::string GetDescription() const override {
        std::string text = fmt::format("增加{}%受到的伤害", damagedAddPercent_);
        // A value of 0 means that the mark lacks this effect, so its part is left out. The damage
        // taken is always named.
        if (damageMinusPercent_ != 0) text += fmt::format("，减少{}%造成的伤害", damageMinusPercent_);
        if (addDealyPercent_ != 0) text += fmt::format("，增加{}%的技能延时", addDealyPercent_);
        // The 10% is only worded here; the buff itself stores no more than the yes or no that
        // HittedHeal returns.
        if (hittedHeal_) text += "，被攻击后攻击方回复10%造成的伤害的生命";
        return text;
    }

private:
    int damagedAddPercent_;
    int addDealyPercent_;
    int damageMinusPercent_;
    bool hittedHeal_;
};

/// The heal formula halves what its holder receives.
class BuffInjuryed final : public BuffOf<BuffInjuryed> {
public:
    // The class changes no property and only has to be present to count. Its text names one turn
    // outright, so it must match the counter below.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Injuryed,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .badge = BuffBadge::None,
                                        .text = "降低受到的治疗效果，持续1回合"};
    // Ends at the holder's next turn end. A repeated wound replaces the buff and so does not
    // lengthen it beyond one turn.
    BuffInjuryed() : BuffOf({.turns = 1}) {}
};

}  // namespace quorvane
