/// One line of a ranking of the party: a portrait, a bar, and the figure at the bar's end.
#pragma once

#include <string_view>
#include <vector>

#include "look/widgets.h"

namespace quorvane {

class CharacterController;

class RankingRow final : public Node {
public:
    /// Fills an inset with rows that are named `prefix` and their number, from `firstNumber`.
    static std::vector<RankingRow*> AddRows(Node& area, std::string_view prefix, int firstNumber, int count);

    explicit RankingRow(NodeInit init);

    /// Empties the row, and stops a bar that is still growing.
    void Reset();
    /// A fallen unit's portrait is red. The bar has no length yet.
    void Set(const CharacterController& unit, int value);
    /// Gives the bar this share of its full length, at once or over some seconds.
    void SetShare(float share, float growTime = 0);

    Portrait& imgPortrait;
    Image& barValue;
    Label& txtValue;
    Label& txtPercent;
};

}  // namespace quorvane
