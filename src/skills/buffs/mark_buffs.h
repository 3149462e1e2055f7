/// Marks, charges and stuns: buffs that a skill or a rule looks for, or that cost their holder a turn.
#pragma once

#include <fmt/core.h>

#include "skills/buffs/buff.h"

namespace quorvane {

// Marks that the next cast of an enemy skill looks for.

class BuffArcaneCollision final : public BuffOf<BuffArcaneCollision> {
public:
    // With no countdown and no stack limit, turns do not wear the mark out, and a second one
    // simply takes the place of the first.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::ArcaneCollision,
                                        .text = "成为奥术冲撞的目标"};
};

class BuffBigMagicBall final : public BuffOf<BuffBigMagicBall> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::BigMagicBall,
                                        .text = "成为大魔法球的目标"};
};

class BuffShadowSpear final : public BuffOf<BuffShadowSpear> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::ShadowSpear, .stackLimit = kUnlimitedStack, .badge = BuffBadge::Times};
    // Starts at 1 because merging adds the newcomer's times: a buff that started at 0 would never
    // grow.
    BuffShadowSpear() : BuffOf({.times = 1}) {}

    std::string GetDescription() const override {
        // Three stacks read as 30%. The class overrides no property, so this factor only words the
        // bonus and does not apply it.
        return fmt::format("受到暗影投枪的伤害增加{}%", 10 * times);
    }
};

class BuffTwoStrikeKill final : public BuffOf<BuffTwoStrikeKill> {
public:
    // Turns do not end this mark, and no badge is shown, since lastTurn stays at 0.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::TwoStrikeKill,
                                        .text = "再次被二击必杀集中后直接死亡"};
};

// Stuns.

/// Once it has `stacksToStun` stacks, it costs the holder its next turn and is gone.
class Stun : public Buff {
public:
    // Replaces the base version without calling it, so neither a countdown nor OnTurnStart has any
    // effect on a stun. Answering true ends the buff in the same step that takes the turn, so one
    // stun costs one turn.
    bool SettleInTurnBegining(int /*id*/, bool& nextTurn) override {
        // Compares with less-than because stacks may pass the threshold before the holder's turn
        // comes. With a threshold of 3, five stacks still cost a single turn, and the two left
        // over go with the buff.
        if (times < stacksToStun_) return false;
        nextTurn = true;
        return true;
    }

protected:
    Stun(const BuffTraits& traits, BuffCounters counters, int stacksToStun)
        : Buff(traits, counters), stacksToStun_(stacksToStun) {}

private:
    // Comes from the derived class through BuffOf and stays fixed; merging changes only times.
    int stacksToStun_;
};

class BuffThreeSectionSlash final : public BuffOf<BuffThreeSectionSlash, Stun> {
public:
    // The unlimited stack is needed to reach the threshold: with a limit of 0 each new buff would
    // replace the old one and times would stay at 1.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::ThreeSectionSlash,
                                        .stackLimit = kUnlimitedStack,
                                        .badge = BuffBadge::Times,
                                        .text = "叠加3层后晕眩一回合并清空仇恨"};
    BuffThreeSectionSlash() : BuffOf({.times = 1}, /*stacksToStun=*/3) {}
};

class BuffMengHu final : public BuffOf<BuffMengHu, Stun> {
public:
    // Stacks are counted apart from those of BuffThreeSectionSlash, as only buffs of the same
    // class merge. Two of each do not stun.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::MengHu,
                                        .stackLimit = kUnlimitedStack,
                                        .badge = BuffBadge::Times,
                                        .text = "叠加3层后晕眩一回合"};
    BuffMengHu() : BuffOf({.times = 1}, /*stacksToStun=*/3) {}
};

class BuffFlame final : public BuffOf<BuffFlame, Stun> {
public:
    // No stack limit is needed, since one stack already stuns. A second one before the holder's
    // turn replaces the first and adds no further lost turn.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::Flame, .text = "晕眩一回合"};
    BuffFlame() : BuffOf({.times = 1}, /*stacksToStun=*/1) {}
};

// Charges that hero skills build up and use.

/// Spent by `Flame`.
class BuffBurn final : public BuffOf<BuffBurn> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::Burn, .stackLimit = 3, .badge = BuffBadge::Times};
    // When layers merge, the older buff stays and with it its flag. A newcomer's reduceMgr is
    // dropped, whichever value it has.
    explicit BuffBurn(bool reduceMgr) : BuffOf({.times = 1}), reduceMgr_(reduceMgr) {}

    // Negative, because it is added to the property: three layers give -6. The description negates
    // it again to show a plain 6.
    int IncreaseMgr() const override { return reduceMgr_ ? -2 * times : 0; }
    std::string GetDescription() const override {
        std::string text = "加强下一次烈焰的效果";
        if (reduceMgr_) text += fmt::format("，并降低{}魔抗", -IncreaseMgr());
        return text;
    }

private:
    bool reduceMgr_;
};

/// Spent by `PrecisionShooting`.
class BuffSetUpArrow final : public BuffOf<BuffSetUpArrow> {
public:
    // The limit of 3 matches the highest step in the description, so a fourth layer changes
    // nothing.
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::SetUpArrow, .stackLimit = 3, .badge = BuffBadge::Times};
    explicit BuffSetUpArrow(bool reduceDamaged) : BuffOf({.times = 1}), reduceDamaged_(reduceDamaged) {}

    /// The layers that a unit carries; 0 without the buff.
    static int GetBuffTimes(int characterId);

    // Three layers reach -45%. As with BuffBurn, the flag of the first layer decides for the whole
    // stack.
    int IncreaseDamagedPercentByAll() const override { return reduceDamaged_ ? -15 * times : 0; }
    std::string GetDescription() const override {
        std::string text = fmt::format("搭箭：层数{}: 增加下一次精准射击的伤害", times);
        // The steps build on each other: two layers add the area and the weaker healing, and three
        // keep both and add the certain critical hit.
        if (times > 1) text += "，同时对范围1的敌人造成同样伤害，并使其收到的治疗减少50%";
        if (times > 2) text += "，此伤害必然暴击";
        if (reduceDamaged_)
            text += fmt::format("；另外使自身受到的伤害降低{}%", -IncreaseDamagedPercentByAll());
        return text;
    }

private:
    bool reduceDamaged_;
};

/// Strengthens the holder's `NormalAttack` and `Defend`.
class BuffBasicReinforcement final : public BuffOf<BuffBasicReinforcement> {
public:
    // Counted at the turn start, so the turn of the cast comes on top of the later ones: with 3
    // turns it covers the rest of that turn and the holder's next two. A new cast replaces the
    // buff, turns and enhancements alike.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::BasicReinforcement,
                                        .countdown = BuffCountdown::AtTurnStart};
    BuffBasicReinforcement(int ignoreDef, bool enhanceDamage, bool enhanceHeal, int turns)
        : BuffOf({.turns = turns}),
          ignoreDef_(ignoreDef),
          enhanceDamage_(enhanceDamage),
          enhanceHeal_(enhanceHeal) {}

    int GetEnhanceNormalAttackIgnoreDef() const { return ignoreDef_; }
    bool IsEnhanceNormalAttackDamage() const { return enhanceDamage_; }
    bool IsEnhanceDefendHeal() const { return enhanceHeal_; }
    std::string GetDescription() const override {
        // The 20 and 10 are written out here and again in the skill's own description, as the buff
        // keeps only a flag for them.
        return fmt::format("普通攻击无视对方{}%的防御{},防御恢复的最大生命增加{}%，持续{}回合", ignoreDef_,
                           enhanceDamage_ ? "并增加20%造成的伤害" : "", enhanceHeal_ ? 20 : 10, lastTurn);
    }

private:
    int ignoreDef_;
    bool enhanceDamage_;
    bool enhanceHeal_;
};

// Counters of life and death.

/// Each further one counts the first down.
class BuffSymbiosis final : public BuffOf<BuffSymbiosis> {
public:
    // The badge shows times, since the wait is counted there and lastTurn stays at 0.
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::Symbiosis, .badge = BuffBadge::Times, .text = "{times}回合后复活队友"};
    BuffSymbiosis() : BuffOf({.times = 3}) {}

    // The newcomer only serves as a signal, and its own times of 3 is ignored. Three further buffs
    // take the first from 3 to 0; reaching 0 triggers nothing in this class.
    std::shared_ptr<Buff> SuperposeNewBuff(const std::shared_ptr<Buff>& /*buff*/) override {
        --times;
        return shared_from_this();
    }
};

class BuffDivision final : public BuffOf<BuffDivision> {
public:
    static constexpr BuffTraits kTraits{
        .icon = BuffSpriteManager::Division, .badge = BuffBadge::Times, .text = "还能分裂{times}次"};
    // The caller sets the remaining count, and a later buff replaces it instead of adding to it.
    explicit BuffDivision(int splitsLeft) : BuffOf({.times = splitsLeft}) {}
};

class BuffJuXiang final : public BuffOf<BuffJuXiang> {
public:
    // Only a marker: the class holds no count and does not act on the death itself.
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::JuXiang,
                                        .text = "死亡时复活并恢复60%生命值"};
};

/// Fells the totem that carries it when its last turn ends.
class TotemLife : public Buff {
public:
    // Over at once if the totem has already left the field; otherwise it waits for the base
    // countdown and then brings the totem to 0 hit points.
    bool SettleInTurnEnding() override;

protected:
    // The derived traits must set the countdown to AtTurnEnd. With another value the base would
    // never report the last turn, and the totem would not fall.
    TotemLife(const BuffTraits& traits, BuffCounters counters, int totemId)
        : Buff(traits, counters), totemId_(totemId) {}

private:
    int totemId_;
};

class BuffEnergyTotem final : public BuffOf<BuffEnergyTotem, TotemLife> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::EnergyTotem,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "{turns}回合后消亡"};
    // The turns go into the counters, while totemId passes through BuffOf to TotemLife. With 2
    // turns, the first turn end leaves 1 and the second fells the totem.
    BuffEnergyTotem(int turns, int totemId) : BuffOf({.turns = turns}, totemId) {}
};

class BuffHealTotem final : public BuffOf<BuffHealTotem, TotemLife> {
public:
    static constexpr BuffTraits kTraits{.icon = BuffSpriteManager::HealTotem,
                                        .countdown = BuffCountdown::AtTurnEnd,
                                        .text = "{turns}回合后消亡"};
    BuffHealTotem(int turns, int totemId) : BuffOf({.turns = turns}, totemId) {}
};

}  // namespace quorvane
