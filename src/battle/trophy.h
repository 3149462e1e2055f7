/// What a won battle pays into the journey.
#pragma once

#include <memory>

#include "foundation/enums.h"

namespace quorvane {

class EnemyGroup;
class Role;
struct Rune;

struct Trophy {
    /// Rolls the encounter's rewards, with the bonus of the best `RuneSkillPiXiu` among the survivors.
    static Trophy Draw(const EnemyGroup& enemyGroup);

    /// Credits gold, diamonds and pieces and a newly drawn rune, which it answers. An advert pays it again.
    std::shared_ptr<Rune> Pay() const;

    int gold = 0;
    int diamonds = 0;
    int pieces = 0;
    std::shared_ptr<Role> pieceOwner;  ///< The party member whose hero pieces are won.
    bool isBoss = false;
};

/// The quality of an ordinary fight's rune. `luck` runs from 30 to 100.
int TrophyRuneQuality(int luck, int currentMap, MapSafety mapSafety);

}  // namespace quorvane
