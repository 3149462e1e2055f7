/// The loop that drives a journey: roll the die, walk, open the stop of the cell reached, and end that stop.
#pragma once

#include <optional>

#include "battle/character_animation.h"
#include "gamedata/journey_data_holder.h"
#include "journey/journey_view.h"

namespace quorvane {

/// It keeps only the die and the walk; all else is in the journey, so that a record alone can resume it.
/// Each transition is saved once, when it is whole: a game stopped midway neither skips nor repeats a stop.
class JourneyController final : public Component {
public:
    JourneyController(Node& node, Node& journeyPopUpPanel, const Node& lootBox);

    void Update(float deltaTime) override;
    /// Whether the die rolls or the captain walks.
    [[nodiscard]] bool IsUnderWay() const { return diceAnimationPlaying_ || moving_; }

private:
    void WireButtons();
    void Subscribe();

    void GenerateNewMap(NewJourneyType newMapType);
    void ShowCaptain();
    void ShowJourneyMap();
    void RefreshScoreRecord() const;
    void ShowRedDot() const;
    void EndJourney() const;
    void HideWithPopUps() const;

    void RollDice();
    void ShowDiceAnimation(float deltaTime);
    /// `pointLeft` steps follow this one; at -1 the walk is over.
    void MoveToNext(int pointLeft);

    void ProcessEvent(MapGridType type, bool save = true);
    [[nodiscard]] bool IsBattle(MapGridType type) const;
    void BeginBattle() const;
    void OpenStop(MapGridType type);
    void Rebirth();
    void EventEndding();

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    JourneyView view_;
    Node& journeyPopUpPanel_;
    const Node& lootBox_;
    std::optional<NormalCharacterAnimationServiceImpl> animationService_;
    float showAnimationTime_ = 0;   ///< What is left of the roll, in seconds.
    float nextChangeDiceTime_ = 0;  ///< The die turns when the roll has this long left.
    bool diceAnimationPlaying_ = false;
    bool moving_ = false;
};

}  // namespace quorvane
