/// The box under the board that describes the skill being aimed.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

class Label;

class MessageBoxController final : public Component {
public:
    MessageBoxController(Node& node, Label& txtMessage);

    void Update(float deltaTime) override;

private:
    Label& txtMessage_;
};

}  // namespace quorvane
