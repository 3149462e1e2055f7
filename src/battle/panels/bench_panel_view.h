/// The objects of the reserve picker and their layout.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace quorvane {

class Label;
class Popup;
class Portrait;

struct BenchPanelView {
    /// One reserve on offer.
    struct Entry {
        Entry(Node& parent, int index);

        Node& root;
        Portrait& imgPortrait;
        Label& txtName;
        Label& txtHP;
        Label& txtMainProperty;
        Label& txtSpd;
        Node& btnConfirm;
    };

    explicit BenchPanelView(Node& parent);

    /// Makes the panel as high as this many reserves need.
    void FitTo(std::size_t reserves) const;

    Node& root;
    Node& panel;
    Label& txtTitle;
    std::array<Entry, 3> entries;

private:
    explicit BenchPanelView(Popup& popup);
};

}  // namespace quorvane
