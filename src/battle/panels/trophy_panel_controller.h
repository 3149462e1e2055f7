/// Pays and shows the rewards of a won battle, and offers the advert that doubles them.
#pragma once

#include "battle/panels/trophy_panel_view.h"
#include "battle/trophy.h"

namespace quorvane {

class TrophyPanelController final : public Component {
public:
    TrophyPanelController(Node& node, const TrophyPanelView& view);

    /// Fills the experience bar, one level at a time, and credits each stretch as it completes.
    void Update(float deltaTime) override;

private:
    void OpenPanel();
    void PayTrophy(RuneCard& card, std::string_view suffix);
    void PlayAd();
    void AdWatched();
    void ContinueBattle();

    /// Answers whether the journey's level rose.
    bool CreditExp(int gained);
    void ShowExp(float exp) const;
    void ShowLevelUp() const;

    TrophyPanelView view_;
    Trophy trophy_;
    int opening_ = 0;  ///< Counts the openings, so that a late reward is not taken for a later battle's.
    bool updated_ = false;
    int addedExp_ = 0;  ///< Not yet credited.
    float expPlayTime_ = 0;
};

}  // namespace quorvane
