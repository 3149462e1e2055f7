/// The player's account between journeys: heroes, diamonds, level, daily box, mall and volumes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_state.h"
#include "gamedata/figure.h"
#include "gamedata/level_up_entity.h"
#include "gamedata/name_table.h"

namespace quorvane {

/// One mall offer: some pieces of one hero. A traded offer stays, marked, until the next redraw.
struct Good {
    int piece = 0;
    bool sold = false;
    std::string name;

    bool operator==(const Good&) const = default;
};

/// What the account level and the heroes' shared rewards give. Derived, so never saved.
struct TeamProperty {
    PropertyBonus bonus{};  ///< Added to every hero.
    int openBoxPeriod = 8;  ///< Hours until one more daily box is ready.
    int maxBoxTimes = 3;    ///< Most daily boxes ready at once.
    int initGold = 20;      ///< Gold that a journey starts with.
    int goldGet = 0;        ///< Percent bonus on battle gold.
};

struct GameDataHolder : TeamProperty {
    /// The heroes that every account has, in the order of every list of them.
    static constexpr std::array<std::string_view, 11> kFigureNames{
        "铁戟", "磐石", "明珏", "玄霆", "松弦", "素琴", "澄星", "苍槐", "砚秋", "若溪", "闻笙"};
    /// Offers in each of the mall's two lists. Until the first redraw both are empty.
    static constexpr int kGoodsCount = 6;
    static constexpr int kMaxVolume = 100;

    int diamond = 0;
    int teamLevel = 1;
    int maxJourneyLevel = 0;          ///< Highest difficulty finished with success; 0 for none.
    std::int64_t preOpenBoxTime = 0;  ///< Server time from which ready boxes are counted, in milliseconds.
    std::int64_t preRefreshTime = 0;  ///< Server time of the last free mall redraw, in milliseconds.
    int refreshTimes = 0;             ///< Redraws of this mall day, the free one included.
    std::vector<Good> buyGoods;
    std::vector<Good> sellGoods;
    NameTable<std::shared_ptr<Figure>> dicFigures;
    int soundEffectVolume = 0;  ///< In percent.
    int musicVolume = 0;        ///< In percent.

    static GameDataHolder& GetInstance() { return RunState<GameDataHolder>(); }

    /// The hero of that display name, or null.
    std::shared_ptr<Figure> GetFigureByName(std::string_view name) const;
    /// The hero of that display name. Throws `std::out_of_range` if the account has none.
    Figure& RequireFigure(std::string_view name) const;
    /// The roster's heroes in roster order. Throws `std::out_of_range` if one is missing.
    std::vector<std::shared_ptr<Figure>> GetAvailableFigures() const;
    /// Adds, at level 1, every roster hero that the account lacks. Answers whether there was any.
    bool AddMissingFigures();

    /// Recomputes the `TeamProperty` fields from the levels of the account and of the roster's heroes.
    void LoadTeamProperty();
};

}  // namespace quorvane
