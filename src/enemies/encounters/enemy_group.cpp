/*
 * Turns the journey's progress into a total enemy power, splits it among a group's members, and
 * prices the rewards for beating them. Power grows with journey level, page and grid index, then
 * takes either the boss factors or the page's safety factor. Rewards are worked out separately
 * from the same journey data at the moment of the call, so they do not depend on `FitPower` having
 * run.
 */
#include "enemies/encounters/enemy_group.h"

#include <cmath>

#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/role.h"

namespace quorvane {
namespace {

constexpr double kBasePower = 15000;
/// A group of this size gets the base power; each further member takes a little off the total.
constexpr int kUsualGroupSize = 3;
// Each page reached counts once, so a boss on page 10 or later gets 1.2 twice, 1.44 in all.
constexpr int kLateBossPages[] = {7, 10};

constexpr double kBaseExp = 30;
constexpr float kBaseGold = 20.0f;
constexpr float kBaseDiamonds = 2.794f;
constexpr float kBasePieces = 0.84f;
constexpr float kBossRewardFactor = 3.0f;
constexpr float kPiXiuFactor = 1.15f;

float SafetyPowerFactor(MapSafety safety) {
    switch (safety) {
        case MapSafety::Risky: return 1.1f;
        case MapSafety::Perilous: return 1.2f;
        case MapSafety::Lethal: return 1.35f;
        case MapSafety::Deadly: return 1.5f;
        default: return 1.0f;
    }
}

/// How much more dangerous the page is than the middle one of the five grades.
int DangerSteps(const JourneyDataHolder& journey) {
    return static_cast<int>(journey.mapSafety) - static_cast<int>(MapSafety::Perilous);
}

float SafetyRewardFactor(const JourneyDataHolder& journey) {
    // Perilous pays exactly 1.0, and each step above or below it moves the reward by 0.1.
    return 1.0f + 0.1f * static_cast<float>(DangerSteps(journey));
}

/// Scales the rewards that the account keeps: diamonds and hero pieces.
float AccountRewardFactor(const JourneyDataHolder& journey) {
    return std::pow(1.6f, static_cast<float>(journey.journeyLevel - 1)) * SafetyRewardFactor(journey);
}

double WeightOf(const Role& role) { return role.roleStatus.roleProperty.weight; }

}  // namespace

EnemyGroup::EnemyGroup(std::string_view name, std::vector<std::shared_ptr<Role>> enemys, bool isBoss,
                       ExtraSkillFactory extraSkill)
    : name_(name), enemys_(std::move(enemys)), isBoss_(isBoss), extraSkill_(extraSkill) {}

std::shared_ptr<ActiveSkill> EnemyGroup::GetExtraSkill(int id) const {
    return HasExtraSkill() ? extraSkill_(id) : nullptr;
}

void EnemyGroup::InitEnemyPower() {
    const auto& journey = JourneyDataHolder::GetInstance();
    const int difficulty = journey.journeyLevel - 1;
    double power = std::pow(2.2, difficulty);
    // Compounds over the pages already left behind: at level 1, page 3 gives 3.7 * 3.4 = 12.58,
    // and page 1 leaves the power unchanged.
    for (int page = 1; page < journey.currentMap; ++page) power *= 4 - 0.3 * page + 0.03 * difficulty;
    power *= 1 + 0.03 * (journey.currentGridIndex - 1);
    if (isBoss_) {
        power *= 5 + 0.5 * difficulty;
        for (const int page : kLateBossPages) {
            if (journey.currentMap >= page) power *= 1.2;
        }
    } else {
        power *= static_cast<double>(SafetyPowerFactor(journey.mapSafety));
    }
    // `std::ssize` is signed, so a lone enemy gives the exponent -2 and about 6% more power, where
    // an unsigned size would wrap. Four members give 0.97.
    power_ = power * std::pow(0.97, std::ssize(enemys_) - kUsualGroupSize) * kBasePower;
}

void EnemyGroup::FitPower() {
    InitEnemyPower();
    // Members fight together, so the power is spread over every pair of them, each with itself too.
    double pairSum = 0;
    // Starting `j` at `i` counts each pair once. Two members of equal weight make three equal
    // terms, so each gets a third of the power; a lone member gets all of it. An empty group
    // leaves the sum at 0, but then nothing is divided by it.
    for (size_t i = 0; i < enemys_.size(); ++i) {
        for (size_t j = i; j < enemys_.size(); ++j) pairSum += WeightOf(*enemys_[i]) * WeightOf(*enemys_[j]);
    }
    const int journeyLevel = JourneyDataHolder::GetInstance().journeyLevel;
    for (const auto& enemy : enemys_) {
        const double weight = WeightOf(*enemy);
        RoleStatus& status = enemy->roleStatus;
        status.roleProperty.FitPower(power_ / pairSum * (weight * weight), status, journeyLevel);
    }
}

int EnemyGroup::GetExp() const {
    const auto& journey = JourneyDataHolder::GetInstance();
    const double exp = kBaseExp * (1 + 0.1 * DangerSteps(journey)) * (1 + 0.2 * (journey.currentMap - 1)) *
                       (1 + 0.005 * (journey.currentGridIndex - 1));
    // Doubling comes before truncation, so a boss worth 37.8 is cut from 75.6, not doubled from
    // 37.
    return Truncate(isBoss_ ? exp * 2 : exp);
}

float EnemyGroup::GetGold(bool pixiu) const {
    const auto& journey = JourneyDataHolder::GetInstance();
    const float pageFactor = 1.0f + 0.05f * static_cast<float>(journey.currentMap - 1);
    const float bonusFactor = static_cast<float>(100 + journey.goldGetPercent) / 100.0f;
    return WithBonusesAndLuck(kBaseGold * SafetyRewardFactor(journey) * pageFactor * bonusFactor, pixiu);
}

float EnemyGroup::GetDiamond(bool pixiu) const {
    return WithBonusesAndLuck(AccountRewardFactor(JourneyDataHolder::GetInstance()) * kBaseDiamonds, pixiu);
}

float EnemyGroup::GetFigurePieces(bool pixiu) const {
    return WithBonusesAndLuck(AccountRewardFactor(JourneyDataHolder::GetInstance()) * kBasePieces, pixiu);
}

float EnemyGroup::WithBonusesAndLuck(float reward, bool pixiu) const {
    // The bonuses multiply: a base of 20 becomes 60 for a boss and 69 with the rune set, before
    // luck brings it to between 55.2 and 82.8.
    if (isBoss_) reward *= kBossRewardFactor;
    if (pixiu) reward *= kPiXiuFactor;
    return reward * CommonUtil::GetRandomFloat(0.8f, 1.2f);
}

}  // namespace quorvane
