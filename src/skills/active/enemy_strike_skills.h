/// The single-target strikes and the curse of ordinary enemies.
#pragma once

#include "enemies/ai/enemy_ai.h"
#include "skills/active/active_skill.h"

namespace quorvane {

/// A physical hit that lays the aim open to magic.
class ArcaneDistortion final : public SkillOf<ArcaneDistortion> {
public:
    // The doubled magic damage and the three turns are only words here; BuffArcaneDistortion
    // brings the effect. Whoever changes that buff has to change this text as well.
    static constexpr SkillTraits kTraits{.className = "ArcaneDistortion",
                                         .name = "魔法扭曲",
                                         .icon = SkillSpriteManager::Active_ArcaneDistortion,
                                         .power = Physical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点物理伤害，并使其受到的魔法伤害增加100%，持续3回合",
                                         .formula = "自身攻击"};
    using SkillOf::SkillOf;

private:
    // The hit is physical, so the weakness to magic that it leaves does not raise it. The gain
    // goes to magic that follows.
    void Resolve(int aimId) override;
};

/// A magic hit that lays the aim open to weapons.
class TouchOfCalamity final : public SkillOf<TouchOfCalamity> {
public:
    // The mirror of ArcaneDistortion: the damage is magic and the weakness is to physical hits, so
    // repeating this skill alone gains nothing from its own buff.
    static constexpr SkillTraits kTraits{.className = "TouchOfCalamity",
                                         .name = "灾厄之触",
                                         .icon = SkillSpriteManager::Active_TouchOfCalamity,
                                         .clip = SoundManager::arcaneMagic,
                                         .power = Magical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点魔法伤害，并使其受到的物理伤害增加100%，持续3回合"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
};

/// Grows with each strike in a row on the same unit, hit or miss.
class UpgradeStrike final : public SkillOf<UpgradeStrike> {
public:
    // The factor stays at 1.0 however long the row of strikes is. The twenty percent in the text
    // is tied to BuffUpgradeStrike, which sits on the caster and not on the aim.
    static constexpr SkillTraits kTraits{.className = "UpgradeStrike",
                                         .name = "升级打击",
                                         .icon = SkillSpriteManager::Active_UpgradeStrike,
                                         .range = 1,
                                         .power = Physical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点物理伤害，攻击同一个目标的时候伤害每次递增20%"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
};

/// The third hit on a unit stuns it, and makes the caster forget its threat.
class ThreeSectionSlash final : public SkillOf<ThreeSectionSlash> {
public:
    // The three in the text stands again as a plain number in Resolve, and the stun goes with the
    // buff. These have to be changed together.
    static constexpr SkillTraits kTraits{.className = "ThreeSectionSlash",
                                         .name = "三段斩击",
                                         .icon = SkillSpriteManager::Active_ThreeSectionSlash,
                                         .range = 1,
                                         .power = Physical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点物理伤害,当一个目标受到3次攻击的时候，晕眩一回合并清空仇恨"};
    using SkillOf::SkillOf;

private:
    // The first and second slash end after the damage; from a count of three on, the threat is
    // wiped too.
    void Resolve(int aimId) override;
};

/// Always critical from behind. The jump to the aim's side is the decision object's.
class ShadowRaid final : public SkillOf<ShadowRaid> {
public:
    // The text promises a jump, but casting does not move the caster. Whoever casts this has to
    // move it first, or the hit is judged from the old place.
    static constexpr SkillTraits kTraits{.className = "ShadowRaid",
                                         .name = "暗影突袭",
                                         .icon = SkillSpriteManager::Active_ShadowRaid,
                                         .cooldown = {.turns = 2, .atStart = 2},
                                         .power = Physical(1.0f),
                                         .text =
                                             "：瞬移到敌方身边并对其造成<color=red>{}</color>"
                                             "点物理伤害，若在背后，则必然暴击"};
    using SkillOf::SkillOf;

private:
    // Compares the caster's cell with the way the aim faces. Only the back makes the critical hit
    // sure; from the side or the front the usual chance applies.
    void Resolve(int aimId) override;
};

/// Magic damage over time that cannot be dodged.
class CurseOfPain final : public SkillOf<CurseOfPain>, public EnemyAICanCast {
public:
    // Neither power nor text is set: the cast deals no direct damage, and Describe builds the
    // words instead.
    static constexpr SkillTraits kTraits{.className = "CurseOfPain",
                                         .name = "痛苦诅咒",
                                         .icon = SkillSpriteManager::Active_CurseOfPain,
                                         .clip = SoundManager::shadowMagic,
                                         .range = 3,
                                         .cost = ManaCost(20)};
    using SkillOf::SkillOf;

    // Keeps an enemy from spending 20 mana on a unit that already bears the curse. It guides the
    // choice of the AI and is not checked in Resolve.
    bool CanCastToAimWithReasonByAI(int aimId) const override;

private:
    void Resolve(int aimId) override;
    // Works the amount out from the caster's magic at a factor of 1.0. The three turns are written
    // into the words, while the buff takes its length from BuffTurns().
    std::string Describe() const override;
};

}  // namespace quorvane
