/// The objects of the reserve picker and their layout.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace quorvane {

class Image;
class Label;

struct BenchPanelView {
    /// One reserve on offer.
    struct Entry {
        Entry(Node& parent, int index);

        Node& root;
        Image& imgPortrait;
        Label& txtName;
        Label& txtHP;
        Label& txtMainProperty;
        Label& txtSpd;
        Node& btnConfirm;
    };

    explicit BenchPanelView(Node& parent);

    Node& root;
    Node& sheet;
    Label& txtTitle;
    std::array<Entry, 3> entries;
};

}  // namespace quorvane
