/// A hero's line in the team selection: portrait, six figures, "BtnDetail" and one more button.
#pragma once

#include <array>

#include "gamedata/figure.h"
#include "look/widgets.h"

namespace quorvane {

class HeroSlot final : public Image {
public:
    struct Action {
        const char* name;
        const char* caption;
        Tone tone;
    };

    static constexpr int kCount = 3;

    /// "ImgSelect0" to "ImgSelect2", from the top of an area.
    static std::array<HeroSlot*, kCount> AddAll(Node& area, const Action& action);

    HeroSlot(NodeInit init, const Action& action);

    void Set(const Figure& hero, const Properties<int>& values);
    void Clear();

    Portrait& imgPortrait;
    Button& btnDetail;
    Button& btnAction;
    Label& txtEmpty;  ///< Shown while the slot holds no hero.

private:
    std::array<Label*, 6> texts_{};
};

}  // namespace quorvane
