/// A hero that the account owns between journeys.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "gamedata/level_up_entity.h"
#include "gamedata/properties.h"
#include "gamedata/standard_property.h"

namespace quorvane {

using FigureProperty = Properties<int>;

struct Figure {
    std::string name;  ///< The display name, which is also the hero's key in both records.
    Profession profession = Profession::Other;
    FigureStandardProperty fsp;
    FigureProperty figureProperty;
    int level = 1;
    int piece = 0;
    std::vector<LevelUpEntity> levelUpEntities;  ///< The rewards of level 2 and up.

    /// The base properties, plus the hero's own rewards so far, plus the account's bonuses as they stand.
    Properties<int> GetFinalProperties() const;
    /// The rune slots that a role of this hero gets.
    int GetFinalRuneCount() const;
};

}  // namespace quorvane
