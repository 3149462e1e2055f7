/// The row of action buttons that opens at the figure of the unit whose turn it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/callback.h"

namespace quorvane {

class ActionMenuView final : public Node {
public:
    struct Action {
        Sprite icon;
        std::string caption;
        bool available = true;  ///< An action that is not is greyed, and can still be pressed.
        CallBack<> onChosen;
    };

    struct Actions {
        CallBack<> move;             ///< None once the unit has moved.
        std::vector<Action> skills;  ///< The first four get a button.
        std::optional<Action> extraSkill;
    };

    explicit ActionMenuView(NodeInit init);

    /// Opens under the figure that stands at `unitPoint`, wholly on the screen.
    void Open(Vec2 unitPoint, Actions actions);

private:
    void AddButton(const char* buttonName, Action action);
};

}  // namespace quorvane
