/// The heroes' passives: the five that come with a profession, and those that training teaches.
#pragma once

#include "foundation/catalogues.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

// One of the five profession passives, the ones that set `carrier`; the trained passives further
// down leave it at its default. By the text, an attack distance of 4 adds 40% damage.
struct LongShoot final : PassiveOf<LongShoot> {
    static constexpr PassiveTraits kTraits{.name = "远射",
                                           .text = "：射手职业技能，额外造成攻击距离*10%的伤害",
                                           .icon = SkillSpriteManager::Passive_LongShoot,
                                           .carrier = true};
};

// The text counts the magic still left, so spending it lowers the bonus: 100 points give 40%, 50
// points give 20%.
struct FullOfEnergy final : PassiveOf<FullOfEnergy> {
    static constexpr PassiveTraits kTraits{.name = "精力充沛",
                                           .text = "：法师职业技能，每点剩余魔法，增加0.4%的伤害",
                                           .icon = SkillSpriteManager::Passive_FullOfEnergy,
                                           .carrier = true};
};

// The text joins two unrelated effects: a flat 10 points more magic from meditation, and 30% less
// threat from healing.
struct Devout final : PassiveOf<Devout> {
    static constexpr PassiveTraits kTraits{
        .name = "虔诚",
        .text = "：牧师职业技能，冥想恢复的魔法增加10点，治疗造成的仇恨减少30%",
        .icon = SkillSpriteManager::Passive_Devout,
        .carrier = true};
};

// The text lists three effects, two lasting and one tied to entering the field. That last one
// gives every enemy threat equal to the bearer's main attribute, so it grows with the hero.
struct IronWill final : PassiveOf<IronWill> {
    static constexpr PassiveTraits kTraits{
        .name = "钢铁意志",
        .text = "：坦克职业技能，受到的伤害减少30%，造成的仇恨增加50%，登场时对所有敌人造成自身主属性的仇恨",
        .icon = SkillSpriteManager::Passive_IronWill,
        .carrier = true};
};

// The text gives two separate bonuses by position, 50% from behind and 30% from the side, and
// mentions none for the front.
struct BackStab final : PassiveOf<BackStab> {
    static constexpr PassiveTraits kTraits{
        .name = "背刺",
        .text = "：战士职业技能，在目标后背发起攻击增加50%的伤害，在目标侧边发起攻击增加30%的伤害",
        .icon = SkillSpriteManager::Passive_BackStab,
        .carrier = true};
};

// The name starts with two zero-width spaces. They are invisible on screen but part of the string,
// so comparing it with the plain name fails. Four other names in this file begin the same way.
struct RangeExtension final : PassiveOf<RangeExtension> {
    static constexpr PassiveTraits kTraits{.name = "\u200B\u200B射程延伸",
                                           .text = "：增加2格射程",
                                           .icon = SkillSpriteManager::Passive_RangeExtension};
};

// Opposite of HateVortex: for 100 threat, the texts give 50 here and 150 there.
struct ThreatContain final : PassiveOf<ThreatContain> {
    static constexpr PassiveTraits kTraits{.name = "\u200B\u200B威胁内敛",
                                           .text = "：减少所有造成的仇恨50%",
                                           .icon = SkillSpriteManager::Passive_ThreatContain};
};

// The text requires full HP, so any lost HP ends the bonus. VigorSurge offers less, 30%, but
// without a condition.
struct EcoEmpower final : PassiveOf<EcoEmpower> {
    static constexpr PassiveTraits kTraits{.name = "生态强能",
                                           .text = "：当处于满血时，额外造成50%的伤害",
                                           .icon = SkillSpriteManager::Passive_EcoEmpower};
};

// The text raises the upper limit of magic by a flat 50 points, not by a percentage.
struct MagicSublimation final : PassiveOf<MagicSublimation> {
    static constexpr PassiveTraits kTraits{.name = "魔力升华",
                                           .text = "：增加魔法上限50点",
                                           .icon = SkillSpriteManager::Passive_MagicSublimation};
};

struct VigorSurge final : PassiveOf<VigorSurge> {
    static constexpr PassiveTraits kTraits{
        .name = "活力涌动", .text = "：额外造成30%的伤害", .icon = SkillSpriteManager::Passive_VigorSurge};
};

// The condition in the text looks at the teammate being healed, whereas OverflowHarmony looks at
// the healer's own HP.
struct LifeLine final : PassiveOf<LifeLine> {
    static constexpr PassiveTraits kTraits{.name = "\u200B\u200B血线救援",
                                           .text = "：对50%以下生命值的队友造成50%额外的治疗",
                                           .icon = SkillSpriteManager::Passive_LifeLine};
};

// Only the part of a heal beyond full HP counts in the text: healing 100 on a target missing 60
// leaves 40 over, and 30% of that is a shield of 12.
struct LifesAfterglow final : PassiveOf<LifesAfterglow> {
    static constexpr PassiveTraits kTraits{.name = "生命余晖",
                                           .text = "：溢出治疗量的30%将转为护盾",
                                           .icon = SkillSpriteManager::Passive_LifesAfterglow};
};

// The healing counterpart of EcoEmpower, with the same full HP condition and the same 50%.
struct OverflowHarmony final : PassiveOf<OverflowHarmony> {
    static constexpr PassiveTraits kTraits{.name = "溢流和谐",
                                           .text = "：当处于满血时，额外造成50%的治疗效果",
                                           .icon = SkillSpriteManager::Passive_OverflowHarmony};
};

// The healing counterpart of VigorSurge: 30% with no condition in the text.
struct VitalizingWave final : PassiveOf<VitalizingWave> {
    static constexpr PassiveTraits kTraits{.name = "活力波动",
                                           .text = "：额外造成30%的治疗效果",
                                           .icon = SkillSpriteManager::Passive_VitalizingWave};
};

struct AgileDodge final : PassiveOf<AgileDodge> {
    static constexpr PassiveTraits kTraits{.name = "灵动闪避",
                                           .text = "：战斗开始时提高闪避率30%",
                                           .icon = SkillSpriteManager::Passive_AgileDodge};
};

struct HateVortex final : PassiveOf<HateVortex> {
    static constexpr PassiveTraits kTraits{.name = "仇恨漩涡",
                                           .text = "：增加所有造成的仇恨50%",
                                           .icon = SkillSpriteManager::Passive_HateVortex};
};

// The text covers all damage at 25%, while ResistancePrism and SpellDeflection offer 35% against
// one kind each.
struct ResilientGuard final : PassiveOf<ResilientGuard> {
    static constexpr PassiveTraits kTraits{.name = "\u200B\u200B坚毅守护",
                                           .text = "：降低受到的所有伤害25%",
                                           .icon = SkillSpriteManager::Passive_ResilientGuard};
};

// Its text covers physical damage only; SpellDeflection is the matching passive for magic.
struct ResistancePrism final : PassiveOf<ResistancePrism> {
    static constexpr PassiveTraits kTraits{.name = "抗性棱镜",
                                           .text = "：降低受到的物理伤害35%",
                                           .icon = SkillSpriteManager::Passive_ResistancePrism};
};

struct SpellDeflection final : PassiveOf<SpellDeflection> {
    static constexpr PassiveTraits kTraits{.name = "法术偏转",
                                           .text = "：降低受到的魔法伤害35%",
                                           .icon = SkillSpriteManager::Passive_SpellDeflection};
};

// A separate type from the enemies' ThornArmor2, although name and icon are identical. Of 40
// damage taken, the text returns 10 here and 20 there.
struct ThornArmor final : PassiveOf<ThornArmor> {
    static constexpr PassiveTraits kTraits{
        .name = "荆棘护甲", .text = "：反弹受到伤害的25%", .icon = SkillSpriteManager::Passive_ThornArmor};
};

// Acts on healing received, by its text, whereas VitalizingWave raises the healing given.
struct VitalityAmplification final : PassiveOf<VitalityAmplification> {
    static constexpr PassiveTraits kTraits{.name = "活力增幅",
                                           .text = "：受到的治疗效果增加30%",
                                           .icon = SkillSpriteManager::Passive_VitalityAmplification};
};

// The text takes the share from damage dealt: 50 damage restores 15 HP.
struct BladeOfHealing final : PassiveOf<BladeOfHealing> {
    static constexpr PassiveTraits kTraits{.name = "伤愈之刃",
                                           .text = "：将造成伤害的30%转化为生命值",
                                           .icon = SkillSpriteManager::Passive_BladeOfHealing};
};

// Concerns the size of a critical hit, not its chance, which is what CriticalFocus raises. The
// name carries the same two zero-width spaces as RangeExtension.
struct CriticalAscension final : PassiveOf<CriticalAscension> {
    static constexpr PassiveTraits kTraits{.name = "\u200B\u200B暴击升华",
                                           .text = "：战斗开始时提高暴击伤害100%",
                                           .icon = SkillSpriteManager::Passive_CriticalAscension};
};

// The text applies the 30% when the battle starts, as in AgileDodge and CriticalAscension, and not
// on each attack.
struct CriticalFocus final : PassiveOf<CriticalFocus> {
    static constexpr PassiveTraits kTraits{.name = "暴击焦点",
                                           .text = "：战斗开始时提高暴击率30%",
                                           .icon = SkillSpriteManager::Passive_CriticalFocus};
};

}  // namespace quorvane
