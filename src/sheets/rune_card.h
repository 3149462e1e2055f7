/// How runes and their effects are shown, wherever they are listed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/callback.h"
#include "gamedata/rune.h"
#include "sheets/paged_list.h"

namespace quorvane {

enum class EffectNames { Plain, Blue };

/// A rune's stone, its effects and its bonuses. It needs to be 52 high, and 300 wide besides `roomAtRight`.
class RuneCard : public RowPlate {
public:
    explicit RuneCard(NodeInit init, EffectNames effectNames = EffectNames::Plain, float roomAtRight = 0);

    /// Empty for none.
    void Set(const std::shared_ptr<Rune>& rune);

    /// Runs when an effect's name is pressed. By default it opens the rune detail popup without counts.
    CallBack<const RuneEffect*> onEffect;

private:
    EffectNames effectNames_;
    Image& runeImage_;
    std::vector<Label*> txtEffects_;
    std::vector<Label*> txtProperties_;
};

/// A card with one button at its right end.
class RuneActionCard : public RuneCard {
public:
    static constexpr float kActionWidth = 68;

    RuneActionCard(NodeInit init, std::string buttonName, EffectNames effectNames = EffectNames::Plain);

    /// An empty card shows no button.
    void Offer(const std::shared_ptr<Rune>& rune, std::string caption, CallBack<> action);

    Button& button;
};

/// Cards "RuneShow1" and on.
template <class Card = RuneActionCard>
using RunePages = PagedList<Card, std::shared_ptr<Rune>>;

PageLayout RuneLayout(std::string arrowName, int rowCount);

/// One label for each kind of effect, "TxtRune0" to "TxtRune14", in three rows.
class RuneEffectGrid final : public Image {
public:
    enum class Counts { Hidden, Shown };

    RuneEffectGrid(NodeInit init, Counts counts, std::string textWhenEmpty);

    void Set(const std::vector<RuneEffectCount>& effects);

    /// Runs when an effect's name is pressed.
    CallBack<const RuneEffect*> onEffect;

private:
    Counts counts_;
    Label& txtEmpty_;
    std::vector<Label*> txtRunes_;
};

}  // namespace quorvane
