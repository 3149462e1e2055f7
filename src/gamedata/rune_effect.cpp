/*
 * Keeps one constant table of the rune kinds and serves it whole, by random draw or by class name.
 * The answers point into the table itself, so they stay valid for the whole run, and two runes
 * share a kind exactly when their pointers are equal. A number of runes is turned into a tier, and
 * the entry's own factory then builds a fresh skill for that tier.
 */
#include "gamedata/rune_effect.h"

#include <algorithm>
#include <iterator>

#include "foundation/common_util.h"
#include "skills/passives/rune_skills.h"

namespace quorvane {
namespace {

// Each instantiation is a plain function that fits the `makeSkill` pointer, so the table can name
// a skill class without a subclass per kind. Every call makes a new object, so holders do not
// share a skill's state.
template <class Skill>
std::shared_ptr<RuneSkill> MakeSetSkill(int tier) {
    return std::make_shared<Skill>(tier);
}

// `className` is the key that records are matched by: after a renaming, a lookup by the old name
// finds nothing. The three texts must run from the lowest tier to the highest.
constexpr RuneEffect kAllRuneEffects[] = {
    {"RuneEffectBaiHu",
     "白虎",
     {"造成的治疗效果增加20%", "造成的治疗效果增加50%", "造成的治疗效果增加100%"},
     MakeSetSkill<RuneSkillBaiHu>},
    {"RuneEffectMoLong",
     "魔龙",
     {"每次攻击对目标叠加2层增伤效果，每层使得目标受到的伤害增加6%，最多10层",
      "每次攻击对目标叠加3层增伤效果，每层使得目标受到的伤害增加6%，最多10层",
      "每次攻击对目标叠加4层增伤效果，每层使得目标受到的伤害增加6%，最多10层"},
     MakeSetSkill<RuneSkillMoLong>},
    {"RuneEffectQingLong",
     "青龙",
     {"造成的所有伤害增加20%", "造成的所有伤害增加50%", "造成的所有伤害增加100%"},
     MakeSetSkill<RuneSkillQingLong>},
    {"RuneEffectShenLong",
     "神龙",
     {"每次攻击对目标叠加2层虚弱效果，每层使得目标造成的伤害减少3%，最多10层",
      "每次攻击对目标叠加3层虚弱效果，每层使得目标造成的伤害减少3%，最多10层",
      "每次攻击对目标叠加4层虚弱效果，每层使得目标造成的伤害减少3%，最多10层"},
     MakeSetSkill<RuneSkillShenLong>},
    {"RuneEffectVampire",
     "吸血鬼",
     {"直接伤害技能获得20%吸血效果", "直接伤害技能获得50%吸血效果", "直接伤害技能获得100%吸血效果"},
     MakeSetSkill<RuneSkillVampire>},
    {"RuneEffectXuanWu",
     "玄武",
     {"受到的所有伤害降低20%", "受到的所有伤害降低40%", "受到的所有伤害降低60%"},
     MakeSetSkill<RuneSkillXuanWu>},
    {"RuneEffectZhuQue",
     "朱雀",
     {"减少15%的技能延时", "减少30%的技能延时", "减少45%的技能延时"},
     MakeSetSkill<RuneSkillZhuQue>},
    {"RuneEffectBuSiNiao",
     "不死鸟",
     {"受到的治疗效果增加20%", "受到的治疗效果增加50%", "受到的治疗效果增加100%"},
     MakeSetSkill<RuneSkillBuSiNiao>},
    {"RuneEffectChanChu",
     "蟾蜍",
     {"造成的治疗效果增加24%(牧师专属)", "造成的仇恨减少50%(牧师专属)", "溢出治疗的50%转化为护盾(牧师专属)"},
     MakeSetSkill<RuneSkillChanChu>},
    {"RuneEffectHouWang",
     "猴王",
     {"造成的伤害增加24%(法师专属)", "每点剩余的魔法额外造成0.3%的伤害(法师专属)",
      "每次攻击对目标增加增伤20%的效果，持续3回合(法师专属)"},
     MakeSetSkill<RuneSkillHouWang>},
    {"RuneEffectJianChiHu",
     "剑齿虎",
     {"战斗中增加暴击率20%", "战斗中增加暴击伤害100%", "暴击会使目标流血，在剩余5回合内造成本次攻击的伤害"},
     MakeSetSkill<RuneSkillJianChiHu>},
    {"RuneEffectJuXiang",
     "巨象",
     {"受到的伤害降低24%(坦克专属)", "造成的仇恨增加50%(坦克专属)",
      "死亡时立刻复活，并恢复60%的生命(坦克专属)"},
     MakeSetSkill<RuneSkillJuXiang>},
    {"RuneEffectLieYing",
     "猎鹰",
     {"造成的伤害增加24%(射手专属)", "技能延时减少20%(射手专属)", "额外造成攻击距离*18%的的伤害(射手专属)"},
     MakeSetSkill<RuneSkillLieYing>},
    {"RuneEffectMengHu",
     "猛虎",
     {"造成的伤害增加24%(战士专属)", "在目标背后发动攻击增伤40%，在目标侧面发动攻击增伤20%(战士专属)",
      "每3次在敌方背后发动的攻击会使对手晕眩一回合(战士专属)"},
     MakeSetSkill<RuneSkillMengHu>},
    {"RuneEffectPiXiu",
     "貔貅",
     {"增加获得的金币15%（唯一）", "增加获得的钻石15%（唯一）", "增加获得的碎片15%（唯一）"},
     MakeSetSkill<RuneSkillPiXiu>},
};

}  // namespace

std::shared_ptr<RuneSkill> RuneEffect::GetRuneSkill(int runeCount) const {
    // Integer division ignores an odd rune: 3 runes give tier 1 and 5 give tier 2. Eight would
    // give 4, which is capped at 3. With 0 or 1 rune the tier is 0 and no skill is made.
    const int tier = std::min(runeCount / kRunesPerTier, kTiers);
    return tier > 0 ? makeSkill(tier) : nullptr;
}

std::span<const RuneEffect> RuneEffect::GetAllRuneEffects() { return kAllRuneEffects; }

const RuneEffect* RuneEffect::GetRandomRuneEffect() {
    // The upper bound is exclusive and taken from the table, so a new row joins the draw without a
    // change here.
    return &kAllRuneEffects[CommonUtil::GetRandomInt(0, static_cast<int>(std::size(kAllRuneEffects)))];
}

const RuneEffect* RuneEffect::GetRuneEffectByType(std::string_view type) {
    // The match is exact, case included. A miss leaves `found` at the end of the table, which must
    // not be read, so it becomes null.
    const auto* found = std::ranges::find(kAllRuneEffects, type, &RuneEffect::className);
    return found != std::end(kAllRuneEffects) ? found : nullptr;
}

}  // namespace quorvane
