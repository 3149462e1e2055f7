/*
 * Looks up the account's heroes by display name and turns levels into bonuses. The roster in
 * `kFigureNames` decides which heroes count, so an incomplete account needs `AddMissingFigures`
 * before `LoadTeamProperty`, which throws if a roster hero is absent. The bonuses are summed
 * afresh on each call, so calling it again after a level change counts no reward twice.
 */
#include "gamedata/game_data_holder.h"

#include <fmt/format.h>

#include <stdexcept>

#include "gamedata/figure_service.h"
#include "gamedata/team_service.h"

namespace quorvane {
namespace {

std::out_of_range NoSuchHero(std::string_view name) {
    return std::out_of_range(fmt::format("the account has no hero named {}", name));
}

void AddAccountReward(TeamProperty& team, const LevelUpEntity& reward) {
    switch (reward.levelUpType) {
        case FigureLevelUpType::initGold: team.initGold += reward.value; break;
        case FigureLevelUpType::goldGet: team.goldGet += reward.value; break;
        case FigureLevelUpType::maxBoxTimes: team.maxBoxTimes += reward.value; break;
        // Subtracted because the value is hours saved: a reward of 1 turns the default 8 into 7.
        case FigureLevelUpType::openBoxPeriod: team.openBoxPeriod -= reward.value; break;
        default: team.bonus.Add(reward);
    }
}

}  // namespace

std::shared_ptr<Figure> GameDataHolder::GetFigureByName(std::string_view name) const {
    const auto* figure = dicFigures.Find(name);
    return figure != nullptr ? *figure : nullptr;
}

// The reference outlives the local pointer because `dicFigures` still shares the hero.
Figure& GameDataHolder::RequireFigure(std::string_view name) const {
    const auto figure = GetFigureByName(name);
    if (!figure) throw NoSuchHero(name);
    return *figure;
}

std::vector<std::shared_ptr<Figure>> GameDataHolder::GetAvailableFigures() const {
    std::vector<std::shared_ptr<Figure>> figures;
    for (const std::string_view name : kFigureNames) {
        figures.push_back(GetFigureByName(name));
        if (!figures.back()) throw NoSuchHero(name);
    }
    return figures;
}

bool GameDataHolder::AddMissingFigures() {
    const std::size_t before = dicFigures.size();
    for (const std::string_view name : kFigureNames) {
        if (!GetFigureByName(name)) dicFigures[name] = FigureService::CreateFigureByName(name, 1, 0);
    }
    return dicFigures.size() > before;
}

void GameDataHolder::LoadTeamProperty() {
    TeamProperty team;
    for (const auto& figure : GetAvailableFigures()) {
        for (const LevelUpEntity& reward : ReachedRewards(figure->levelUpEntities, figure->level)) {
            // Rewards without the flag stay out of the shared total.
            if (reward.teamProperty) team.bonus.Add(reward);
        }
    }
    for (const LevelUpEntity& reward : ReachedRewards(TeamService::GetTeamLevelUpEntities(), teamLevel)) {
        AddAccountReward(team, reward);
    }
    // Assigns only the base part, so heroes and diamonds stay. Coming last, it leaves the old
    // totals intact if a lookup above throws.
    static_cast<TeamProperty&>(*this) = team;
}

}  // namespace quorvane
