/// The fifteen rune set skills. Each is made from its tier, 1 to 3.
#pragma once

#include "foundation/catalogues.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

// Only the first effect has text, so a higher tier changes the number and adds no words. Tier 2
// reads "白虎[2]：造成的治疗效果增加50%".
struct RuneSkillBaiHu final : RuneSkillOf<RuneSkillBaiHu> {
    // The traits must have static storage, because the RuneSkill base keeps a reference to them
    // rather than a copy. The first effect brings its own colon, since the description puts it
    // straight after the name.
    static constexpr RuneSkillTraits kTraits{.name = "白虎",
                                             .icon = SkillSpriteManager::Rune_BaiHu,
                                             .amounts = {20, 50, 100},
                                             .effects = {"：造成的治疗效果增加{}%"}};
    using RuneSkillOf::RuneSkillOf;
    int GetPercent() const { return Amount(); }
};

struct RuneSkillBuSiNiao final : RuneSkillOf<RuneSkillBuSiNiao> {
    // The amounts rise by tier and are not added together: tier 3 means 100, not 20 + 50 + 100.
    static constexpr RuneSkillTraits kTraits{.name = "不死鸟",
                                             .icon = SkillSpriteManager::Rune_BuSiNiao,
                                             .amounts = {20, 50, 100},
                                             .effects = {"：受到的治疗效果增加{}%"}};
    using RuneSkillOf::RuneSkillOf;
    int GetPercent() const { return Amount(); }
};

// The numbers are written into the text, as this set has no amounts. Formatting still passes an
// amount of 0, which fmt ignores when there is no placeholder. A literal brace in such a text
// would have to be doubled.
struct RuneSkillChanChu final : RuneSkillOf<RuneSkillChanChu> {
    static constexpr RuneSkillTraits kTraits{
        .name = "蟾蜍",
        .icon = SkillSpriteManager::Rune_ChanChu,
        .profession = Profession::Priest,
        .effects = {"：造成的治疗效果增加24%", "，造成的仇恨减少50%", "，溢出治疗的50%转化为护盾"}};
    using RuneSkillOf::RuneSkillOf;
};

// The damage formulas repeat two of these numbers as constants: 24% from tier 1 and 0.3% per point
// of energy from tier 2. Change the text and the formula together.
struct RuneSkillHouWang final : RuneSkillOf<RuneSkillHouWang> {
    static constexpr RuneSkillTraits kTraits{
        .name = "猴王",
        .icon = SkillSpriteManager::Rune_HouWang,
        .profession = Profession::Mage,
        .effects = {"：造成的伤害增加24%", "，每点剩余的魔法额外造成0.3%的伤害",
                    "，每次攻击对目标增加增伤20%的效果，持续3回合"}};
    using RuneSkillOf::RuneSkillOf;
};

struct RuneSkillJianChiHu final : RuneSkillOf<RuneSkillJianChiHu> {
    // With no profession given, the default `Other` applies. Later effects start with a comma
    // because they continue the sentence of the first.
    static constexpr RuneSkillTraits kTraits{
        .name = "剑齿虎",
        .icon = SkillSpriteManager::Rune_JianChiHu,
        .effects = {"：增加暴击率20%", "，增加暴击伤害100%",
                    "，暴击会使目标流血，在剩余5回合内造成本次攻击的伤害"}};
    using RuneSkillOf::RuneSkillOf;
};

// The 24% reduction appears in the damage formulas as a factor of 0.76, which applies at every
// tier.
struct RuneSkillJuXiang final : RuneSkillOf<RuneSkillJuXiang> {
    static constexpr RuneSkillTraits kTraits{
        .name = "巨象",
        .icon = SkillSpriteManager::Rune_JuXiang,
        .profession = Profession::Tank,
        .effects = {"：受到的伤害降低24%", "，造成的仇恨增加50%", "，死亡时立刻复活，并恢复60%的生命"}};
    using RuneSkillOf::RuneSkillOf;
};

// The damage formulas hold the 24% of tier 1 and the 18% per step of distance of tier 3. Tier 2
// adds no damage factor there, as its text concerns delay.
struct RuneSkillLieYing final : RuneSkillOf<RuneSkillLieYing> {
    static constexpr RuneSkillTraits kTraits{
        .name = "猎鹰",
        .icon = SkillSpriteManager::Rune_LieYing,
        .profession = Profession::Archer,
        .effects = {"：造成的伤害增加24%", "，技能延时减少20%", "，额外造成攻击距离*18%的的伤害"}};
    using RuneSkillOf::RuneSkillOf;
};

// The damage formulas hold the 24% of tier 1 and the flanking factors of tier 2, 1.4 from behind
// and 1.2 from the side. These texts must keep to those values.
struct RuneSkillMengHu final : RuneSkillOf<RuneSkillMengHu> {
    static constexpr RuneSkillTraits kTraits{
        .name = "猛虎",
        .icon = SkillSpriteManager::Rune_MengHu,
        .profession = Profession::Warrier,
        .effects = {"：造成的伤害增加24%", "，在目标背后发动攻击增伤40%，在目标侧面发动攻击增伤20%",
                    "，每3次在敌方背后发动的攻击会使对手晕眩一回合"}};
    using RuneSkillOf::RuneSkillOf;
};

struct RuneSkillMoLong final : RuneSkillOf<RuneSkillMoLong> {
    // The amounts are layers, not percentages. By the text, the cap of ten is reached on the fifth
    // attack at tier 1 (5 x 2) and on the third at tier 3 (3 x 4).
    static constexpr RuneSkillTraits kTraits{
        .name = "魔龙",
        .icon = SkillSpriteManager::Rune_MoLong,
        .amounts = {2, 3, 4},
        .effects = {"：每次攻击对目标叠加{}层增伤效果，每层使得目标受到的伤害增加6%，最多10层"}};
    using RuneSkillOf::RuneSkillOf;
    int GetTimes() const { return Amount(); }
};

struct RuneSkillPiXiu final : RuneSkillOf<RuneSkillPiXiu> {
    // The remark follows the last effect at any tier, so tier 1 reads
    // "貔貅[1]：增加获得的金币15%，貔貅的效果不能叠加".
    static constexpr RuneSkillTraits kTraits{
        .name = "貔貅",
        .icon = SkillSpriteManager::Rune_PiXu,
        .effects = {"：增加获得的金币15%", "，增加获得的钻石15%", "，增加获得的碎片15%"},
        .remark = "，貔貅的效果不能叠加"};
    using RuneSkillOf::RuneSkillOf;
};

// The damage formulas apply this set to the caster's damage, whatever the profession, and it
// multiplies with the profession sets.
struct RuneSkillQingLong final : RuneSkillOf<RuneSkillQingLong> {
    static constexpr RuneSkillTraits kTraits{.name = "青龙",
                                             .icon = SkillSpriteManager::Rune_QingLong,
                                             .amounts = {20, 50, 100},
                                             .effects = {"：造成的所有伤害增加{}%"}};
    using RuneSkillOf::RuneSkillOf;
    int GetPercent() const { return Amount(); }
};

// The 3% and the cap of ten exist here only as text; the amount supplies just the layers per
// attack.
struct RuneSkillShenLong final : RuneSkillOf<RuneSkillShenLong> {
    static constexpr RuneSkillTraits kTraits{
        .name = "神龙",
        .icon = SkillSpriteManager::Rune_ShenLong,
        .amounts = {2, 3, 4},
        .effects = {"：每次攻击对目标叠加{}层虚弱效果，每层使得目标造成的伤害减伤3%，最多10层"}};
    using RuneSkillOf::RuneSkillOf;
    int GetTimes() const { return Amount(); }
};

struct RuneSkillVampire final : RuneSkillOf<RuneSkillVampire> {
    static constexpr RuneSkillTraits kTraits{.name = "吸血鬼",
                                             .icon = SkillSpriteManager::Rune_Vampire,
                                             .amounts = {20, 50, 100},
                                             .effects = {"：直接伤害技能获得{}%吸血效果"}};
    using RuneSkillOf::RuneSkillOf;
    int GetPercent() const { return Amount(); }
};

// The damage formulas subtract this share from 1, so the amounts must stay below 100: a value of
// 100 would cancel all damage and more would turn it negative.
struct RuneSkillXuanWu final : RuneSkillOf<RuneSkillXuanWu> {
    static constexpr RuneSkillTraits kTraits{.name = "玄武",
                                             .icon = SkillSpriteManager::Rune_XuanWu,
                                             .amounts = {20, 40, 60},
                                             .effects = {"：受到的所有伤害降低{}%"}};
    using RuneSkillOf::RuneSkillOf;
    int GetPercent() const { return Amount(); }
};

// The placeholder stands mid-sentence here, so tier 3 reads "朱雀[3]：减少45%的技能延时".
struct RuneSkillZhuQue final : RuneSkillOf<RuneSkillZhuQue> {
    static constexpr RuneSkillTraits kTraits{.name = "朱雀",
                                             .icon = SkillSpriteManager::Rune_ZhuQue,
                                             .amounts = {15, 30, 45},
                                             .effects = {"：减少{}%的技能延时"}};
    using RuneSkillOf::RuneSkillOf;
    int GetPercent() const { return Amount(); }
};

}  // namespace quorvane
