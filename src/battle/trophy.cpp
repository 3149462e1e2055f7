/*
 * Works out the reward for a battle and credits it to the journey. `Draw` fixes the amounts and
 * the owner of the pieces without changing the journey. `Pay` then adds them, and only there is
 * the rune rolled, so it is unknown until then and every call pays again.
 */
#include "battle/trophy.h"

#include <array>

#include "battle/character_controller.h"
#include "enemies/encounters/enemy_group.h"
#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "gamedata/journey_data_holder.h"
#include "skills/passives/rune_skills.h"

namespace quorvane {
namespace {

/// The scores at which qualities 1 to 6 begin.
constexpr std::array kQualityScores{200, 300, 450, 650, 850, 1100};
constexpr int kLeastLuck = 30;
constexpr int kMostLuck = 100;

std::shared_ptr<Rune> GetRandomRune(bool isBoss) {
    // A boss gives one of the two highest qualities, whatever the map; the upper bound of
    // `GetRandomInt` is exclusive.
    if (isBoss)
        return Rune::GetNewRune(CommonUtil::GetRandomInt(Rune::kMaxQuality - 1, Rune::kMaxQuality + 1));
    const JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    const int luck = CommonUtil::GetRandomInt(kLeastLuck, kMostLuck + 1);
    return Rune::GetNewRune(TrophyRuneQuality(luck, journey.currentMap, journey.mapSafety));
}

}  // namespace

int TrophyRuneQuality(int luck, int currentMap, MapSafety mapSafety) {
    // Multiplies before dividing so that the integer division cuts only once. Luck 100 on
    // `currentMap` 2 with a safety value of 0 scores 300.
    const int score = luck * (currentMap + 1) * (static_cast<int>(mapSafety) + 10) / 10;
    // Counts the thresholds not above the score: 300 reaches 200 and 300, hence quality 2, while
    // 199 gives 0.
    return static_cast<int>(std::ranges::upper_bound(kQualityScores, score) - kQualityScores.begin());
}

Trophy Trophy::Draw(const EnemyGroup& enemyGroup) {
    int piXiu = 0;
    for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters()) {
        // The highest level among the units counts; levels do not add up.
        piXiu = std::max(piXiu, unit->csp.GetRuneLevel<RuneSkillPiXiu>());
    }
    const RoleList& party = JourneyDataHolder::GetInstance().roleList;
    // Each level keeps the bonuses below it: 1 raises the gold, 2 also the diamonds, 3 also the
    // pieces.
    return {.gold = RoundHalfEven(enemyGroup.GetGold(piXiu >= 1)),
            .diamonds = RoundHalfEven(enemyGroup.GetDiamond(piXiu >= 2)),
            .pieces = RoundHalfEven(enemyGroup.GetFigurePieces(piXiu >= 3)),
            .pieceOwner = party.at(CommonUtil::GetRandomInt(0, static_cast<int>(party.size()))),
            .isBoss = enemyGroup.IsBoss()};
}

std::shared_ptr<Rune> Trophy::Pay() const {
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    journey.ChangeGold(gold);
    journey.diamondCount += diamonds;
    journey.figurePieces[pieceOwner->name] += pieces;
    std::shared_ptr<Rune> rune = GetRandomRune(isBoss);
    journey.AddNewRune(rune);
    return rune;
}

}  // namespace quorvane
