/*
 * Decides the turns of four stronger enemies, each with a fixed order of preference among its
 * skills. Bind finds the skills by their class and must succeed before Decide runs. The two bosses
 * also keep a stage that is derived from health at the start of each decision and only rises, and
 * Bind resets it for a new battle. The other two keep no plan between turns: they read the marks
 * on their opponents or the threat list afresh.
 */
#include "enemies/ai/elite_policies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "battle/character_controller.h"
#include "battle/position_service.h"
#include "foundation/common_util.h"
#include "foundation/feedback.h"
#include "skills/active/boss_skills.h"
#include "skills/active/enemy_area_skills.h"
#include "skills/active/enemy_strike_skills.h"
#include "skills/active/poison_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/buffs/mark_buffs.h"

namespace quorvane {
namespace {

/// The player is warned this many turns before Liyan's warrior comes.
constexpr int kSummonWarningTurns = 3;

// The limits belong to the later stage. Of 1000 hit points, 701 is stage 1, 700 is already stage
// 2, and 120 is stage 3.
int XiaohanStageOf(const CharacterStatus& status) {
    const float percent = static_cast<float>(status.curHP) * 100.0f / static_cast<float>(status.GetMaxHP());
    if (percent > 70.0f) return 1;
    return percent > 12.0f ? 2 : 3;
}

/// One stage for each quarter of its health that is no longer whole.
int LiyanStageOf(const CharacterStatus& status) {
    // The 64-bit type widens the product before the division, which drops the remainder. Of 1000
    // hit points, 750 gives 4 - 3 = 1 and 749 gives 4 - 2 = 2. Full health gives 0, which RiseTo
    // ignores because a stage starts at 1.
    constexpr std::int64_t kStages = 4;
    return static_cast<int>(kStages - status.curHP * kStages / status.GetMaxHP());
}

}  // namespace

bool ArcanistMasterAI::Bind(const Skills& skills) {
    bigMagicBall_ = LastSkill(skills, Is<BigMagicBall>);
    arcaneCollision_ = LastSkill(skills, Is<ArcaneCollision>);
    return bigMagicBall_ && arcaneCollision_;
}

template <class Mark>
std::optional<int> ArcanistMasterAI::GetCharacterByBuff() const {
    for (const CharacterPtr& opponent : BattleDataHolder::GetAllAliveOpponents(Unit().id)) {
        if (opponent->status.GetBuffByType<Mark>()) return opponent->id;
    }
    return std::nullopt;
}

// A mark from an earlier turn is answered before anything else. The buff on the opponent is the
// only memory of the plan, so if the marked opponent is gone, a new spell is prepared.
EnemyPolicy::Act ArcanistMasterAI::Decide() {
    if (const auto marked = GetCharacterByBuff<BuffBigMagicBall>())
        return {.skill = bigMagicBall_, .aimId = *marked};
    if (const auto marked = GetCharacterByBuff<BuffArcaneCollision>()) {
        return {.skill = arcaneCollision_, .aimId = *marked};
    }

    const std::vector<int> threats = ThreatList();
    // Must come before the choice below, which takes an element of the list in either branch.
    if (threats.empty()) return WaitAfter();
    // The ball goes to the top of the threat list, the collision to a random entry of it.
    if (CommonUtil::GetRandomInt(0, 2) == 1) {
        ShowTip("大魔法球准备中，注意分散");
        return {.skill = bigMagicBall_, .aimId = threats.front()};
    }
    ShowTip("奥术冲撞准备中，注意集中分摊");
    return {.skill = arcaneCollision_,
            .aimId = threats[CommonUtil::GetRandomInt(0, static_cast<int>(threats.size()))]};
}

bool ShadowBladeAI::Bind(const Skills& skills) {
    shadowRaid_ = LastSkill(skills, Is<ShadowRaid>);
    attackSkill_ = LastSkill(skills, Is<NormalAttack>);
    return skills.size() == 2 && shadowRaid_ && attackSkill_;
}

// The jump happens while deciding, and the act has no walk, so the raid is cast at once from the
// new cell. Without a second opponent, a ready raid or a cell to land on, it attacks normally.
EnemyPolicy::Act ShadowBladeAI::Decide() {
    const std::vector<int> threats = ThreatList();
    if (shadowRaid_->CanCast() && threats.size() >= 2) {
        const CharacterPtr victim = BattleDataHolder::GetActiveCharacterById(threats[1]);
        if (const auto cell = GetPositionAround(*victim)) {
            Unit().JumpTo(*cell);
            return {.skill = shadowRaid_, .aimId = victim->id};
        }
    }
    return AttackByThreat(attackSkill_);
}

std::optional<Cell> ShadowBladeAI::GetPositionAround(const CharacterController& victim) const {
    std::vector<Cell> cells = PositionService::GetGridsAround(victim.status.pos, true);
    // The raider's own cell is not free, since it stands there itself, but it is kept so that a
    // raider already next to the victim may stay.
    std::erase_if(cells, [own = Unit().status.pos](Cell cell) {
        return cell != own && !BattleDataHolder::IsFreePos(cell);
    });
    if (cells.empty()) return std::nullopt;
    // Back is judged from the direction the victim is facing. If no such cell is left, the first
    // remaining one will do.
    const auto behind = std::ranges::find(cells, PositionRelation::Back, [&victim](Cell cell) {
        return PositionService::GetPositionRelation(cell, victim.status.pos, victim.curDir);
    });
    return behind != cells.end() ? *behind : cells.front();
}

// A stage can be skipped: a heavy blow that leads from 1 straight to 3 announces only stage 3.
bool BossStage::RiseTo(int stage) {
    if (stage <= stage_) return false;
    stage_ = stage;
    ShowTip(fmt::format("进入第{}阶段", stage));
    return true;
}

bool XiaohanAI::Bind(const Skills& skills) {
    normalAttack_ = LastSkill(skills, Is<NormalAttack>);
    shadowSpear_ = LastSkill(skills, Is<ShadowSpear>);
    twoStrikeKill_ = LastSkill(skills, Is<TwoStrikeKill>);
    // A new battle starts at stage 1 again, even if this object has already been through one.
    stage_ = {};
    return normalAttack_ && shadowSpear_ && twoStrikeKill_;
}

EnemyPolicy::Act XiaohanAI::Decide() {
    stage_.RiseTo(XiaohanStageOf(Unit().status));
    // Asks for the stored stage and not for the current health, so healing doesn't bring back an
    // earlier pattern. The spear is tied to stage 2 alone.
    if (stage_.Number() == 2 && shadowSpear_->CanCast()) return CastInPlace(shadowSpear_);
    // Target and path come from the normal attack's reach, also in stage 3, where the double
    // strike is what is cast.
    return CastOrApproach(stage_.Number() == 3 ? twoStrikeKill_ : normalAttack_,
                          Choose(ThreatList(), normalAttack_));
}

bool LiyanAI::Bind(const Skills& skills) {
    poisonBall_ = LastSkill(skills, Is<PoisonBall>);
    doublePoison_ = LastSkill(skills, Is<DoublePoison>);
    summonPoisonousWarrior_ = LastSkill(skills, Is<SummonPoisonousWarrior>);
    toxicSummon_ = LastSkill(skills, Is<ToxicSummon>);
    stage_ = {};
    return poisonBall_ && doublePoison_ && summonPoisonousWarrior_ && toxicSummon_;
}

EnemyPolicy::Act LiyanAI::Decide() {
    const CharacterStatus& status = Unit().status;
    // The number 3 is also written out in the tip, so the constant and the text must change
    // together.
    if (summonPoisonousWarrior_->GetLeftCD() == kSummonWarningTurns) ShowTip("3回合后召唤剧毒勇士");
    // The stage is raised in a step of its own, before CanCast is asked. If the summon isn't ready
    // on the turn of the rise, that rise brings no summon later, because `stageRose` is false from
    // then on.
    const bool stageRose = stage_.RiseTo(LiyanStageOf(status));
    if (stageRose && toxicSummon_->CanCast()) return {.skill = toxicSummon_, .aimPos = status.pos};
    // Comes before the poison skills, so a ready warrior is never held back by them. The unit's
    // own position is the aim.
    if (summonPoisonousWarrior_->CanCast()) return {.skill = summonPoisonousWarrior_, .aimPos = status.pos};
    if (stage_.Number() >= 2 && doublePoison_->CanCast()) return CastInPlace(doublePoison_);
    return AttackByThreat(poisonBall_);
}

}  // namespace quorvane
