/// The words for the enhancements that mean the same on every skill.
#include <fmt/format.h>

#include <algorithm>

#include "skills/active/active_skill.h"

namespace quorvane::ActiveSkillEnhancementDescription {
namespace {

using Type = SkillEnhancementType;

// Looked up by type, so the order does not matter, but a second entry for a type would never be
// found. A text needs exactly one pair of braces, for the skill's name: Damage on 横扫 reads
// 增加30%横扫造成的伤害.
constexpr AllowedEnhancement kCommonTexts[] = {
    {Type::Damage, "增加30%{}造成的伤害"},
    {Type::Execute, "{}对半血以下的敌人造成的伤害提高50%"},
    {Type::Verdict, "{}攻击三分之二以上生命的敌人时必定命中且暴击"},
    {Type::LongShoot, "{}额外提高攻击距离*10%的伤害"},
    {Type::BackStab, "{}在背后发起攻击提高50%的伤害，在侧面发起提高25%伤害"},
    {Type::FullOfEnergy, "{}造成（剩余魔法/2.5）%的伤害"},
    {Type::Heal, "增加30%{}的治疗效果"},
    {Type::Shield, "增加30%{}的护盾效果"},
    {Type::Blessing, "{}对半血以下的友军的治疗效果提高50%"},
    {Type::Consume, "减少50%{}的能量消耗"},
    {Type::ManaGet, "增加30%{}的回魔效果"},
    {Type::ManaGetAfterCast, "施放{}额外获得10点魔法"},
    {Type::ManaGetAfterHit, "{}命中后额外获得5点魔法"},
    {Type::AngerGetAfterCast, "施放{}额外获得10点怒气"},
    {Type::AngerGetAfterHit, "{}命中后额外获得5点怒气"},
    {Type::Delay, "减少20%{}的技能延时"},
    {Type::Buff, "增加1回合{}的持续时间"},
    {Type::CD, "减少1回合{}的技能冷却"},
    {Type::AddDelay, "{}命中后额外造成1点延时"},
    {Type::ReduceThreat, "{}造成的仇恨降低50%"},
};

}  // namespace

std::string GetDesc(SkillEnhancementType type, const ActiveSkill& skill) {
    std::string own = skill.GetEnhancementDescription(type);
    const auto common = std::ranges::find(kCommonTexts, type, &AllowedEnhancement::type);
    // The skill's own words win over the common ones. A type with neither gives an empty string,
    // so callers must be ready for one.
    if (!own.empty() || common == std::end(kCommonTexts)) return own;
    // The text comes from a table at run time, so fmt cannot check it while compiling, and a
    // malformed one would throw here.
    return fmt::format(fmt::runtime(common->text), skill.GetSkillName());
}

}  // namespace quorvane::ActiveSkillEnhancementDescription
