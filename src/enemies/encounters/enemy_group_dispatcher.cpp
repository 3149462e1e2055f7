#include "enemies/encounters/enemy_group_dispatcher.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "enemies/encounters/encounter_catalogue.h"
#include "foundation/common_util.h"
#include "gamedata/journey_data_holder.h"

namespace quorvane::EnemyGroupDispatcher {
namespace {

using TierWeights = std::map<int, int>;

constexpr int kFreshWeight = 100;

/// For each map page, the percentage of its fights that comes from each ordinary tier.
constexpr std::array<int, kBossTier - 1> kMapProbability[] = {
    {100, 0, 0, 0, 0, 0},    // page 1
    {20, 80, 0, 0, 0, 0},    // page 2
    {0, 30, 40, 20, 10, 0},  // page 3
    {0, 20, 35, 30, 15, 0},  // page 4
    {0, 10, 20, 50, 20, 0},  // page 5
    {0, 0, 30, 30, 40, 0},   // page 6
    {0, 0, 20, 25, 35, 20},  // page 7
    {0, 0, 10, 20, 35, 35},  // page 8
    {0, 0, 0, 20, 40, 40},   // page 9
    {0, 0, 0, 0, 45, 55},    // page 10, and any page without a row
};

int DrawTier(int page) {
    constexpr int kLastPage = std::ssize(kMapProbability);
    if (page < 1 || page > kLastPage) page = kLastPage;
    return CommonUtil::GetRandomIndex(kMapProbability[page - 1]) + 1;
}

TierWeights::iterator DrawEncounter(TierWeights& tier) {
    const auto weights = tier | std::views::values;
    return std::next(tier.begin(),
                     CommonUtil::GetRandomIndex(std::vector<int>(weights.begin(), weights.end())));
}

/// The drawn encounter's weight goes to the others of its tier, so it comes back only gradually.
int DrawOrdinary(TierWeights& tier) {
    if (tier.size() == 1) return tier.begin()->first;
    const auto drawn = DrawEncounter(tier);
    const int share = drawn->second / (static_cast<int>(tier.size()) - 1);
    for (int& weight : tier | std::views::values) weight += share;
    drawn->second = 0;
    return drawn->first;
}

/// A boss's weight is gone for good, so each comes once before any comes again.
int DrawBoss(TierWeights& tier) {
    const auto drawn = DrawEncounter(tier);
    drawn->second = 0;
    return drawn->first;
}

}  // namespace

std::map<int, TierWeights> InitDicEnemyGroupProbabilitys() {
    std::map<int, TierWeights> weights;
    for (const Encounter& encounter : AllEncounters()) weights[encounter.tier][encounter.id] = kFreshWeight;
    return weights;
}

int GetEnemyGroupForMapId(bool isBoss) {
    auto& journey = JourneyDataHolder::GetInstance();
    const int tier = isBoss ? kBossTier : DrawTier(journey.currentMap);
    TierWeights& weights = journey.dicEnemyGroupProbabilitys.at(tier);
    return isBoss ? DrawBoss(weights) : DrawOrdinary(weights);
}

std::shared_ptr<EnemyGroup> EnemyGroupById(int id) {
    const auto encounters = AllEncounters();
    const auto encounter = std::ranges::find(encounters, id, &Encounter::id);
    if (encounter == encounters.end()) return nullptr;

    std::vector<std::shared_ptr<Role>> members;
    for (const auto& [kind, x, y] : encounter->members) members.push_back(EnemyCreater::Create(kind, x, y));
    auto group = std::make_shared<EnemyGroup>(encounter->name, std::move(members),
                                              encounter->tier == kBossTier, encounter->extraSkill);
    group->FitPower();
    return group;
}

}  // namespace quorvane::EnemyGroupDispatcher
