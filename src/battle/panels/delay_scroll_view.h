/// The objects of the turn-order bar and their layout.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

class Image;
class Label;

/// The unit that acts next stands at the right end; portraits that do not fit are reached by dragging.
struct DelayScrollView {
    struct Entry {
        Node& root;
        Image& background;
        Image& imgPortrait;
        Label& txtDelay;
    };

    explicit DelayScrollView(Node& parent);

    /// Makes room for this many portraits, and scrolls back to the first.
    void SetCount(int count) const;
    /// Moves the portraits sideways, as far as there are any to bring into view.
    void ScrollBy(float distance) const;
    /// The portrait is named "DelayPortrait" followed by the unit's ID.
    Entry AddPortrait(int id, Vec2 position) const;
    Vec2 PlaceOf(int index) const;
    /// The same place above the bar, from where portraits drop in and to where they leave.
    Vec2 Lifted(Vec2 place) const;

    Node& root;
    Label& txtEmpty;
    Node& viewport;
    Node& container;
};

}  // namespace quorvane
