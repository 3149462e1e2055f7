/// A real battle in which a test plays one enemy turn at a time and reads what was decided.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "battle/position_service.h"
#include "battle/threat_service.h"
#include "support/battle_fixture.h"

namespace quorvane {

class DecisionTest : public BattleTest {
protected:
    struct Turn {
        std::string skill;  ///< Its class name.
        int aimId = 0;
        int steps = 0;
    };

    /// Plays the unit's turn to its end, which must come exactly once.
    Turn Play(const CharacterPtr& unit) {
        unit->TurnToActive();
        // Only a wait without a walk is over before any frame has run.
        const Turn turn{.skill = unit->activeSkill ? unit->activeSkill->GetClassName() : "Wait",
                        .aimId = unit->aimId,
                        .steps = static_cast<int>(unit->tracks.size())};
        Settle();
        EXPECT_EQ(TakeNextTurns(), 1) << turn.skill;
        return turn;
    }

    static auto Casts(const char* skill, const CharacterPtr& aim, int steps = 0) {
        return testing::FieldsAre(skill, aim->id, steps);
    }

    /// Makes the heroes threaten the enemy in the order in which they were given.
    void RankHeroesFor(const CharacterPtr& enemy) {
        int threat = 100'000;
        for (const CharacterPtr& hero : heroes)
            ThreatService::GetInstance().ChangeThreat(hero->id, enemy->id, threat -= 1000);
    }

    static int Distance(const CharacterPtr& one, const CharacterPtr& other) {
        return PositionService::GetDistance(one->status.pos, other->status.pos);
    }
};

}  // namespace quorvane
