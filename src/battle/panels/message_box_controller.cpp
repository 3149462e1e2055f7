/*
 * Shows the box on an event and takes its text from a message queue, so that neither has to wait
 * for the other.
 */
#include "battle/panels/message_box_controller.h"

#include "engine/ui/label.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"

namespace quorvane {

MessageBoxController::MessageBoxController(Node& node, Label& txtMessage)
    : Component(node), txtMessage_(txtMessage) {
    EventCenter::AddListener(EventDefine::ShowMessageBox, *this, [&node] { node.Show(); });
    node.Hide();
}

void MessageBoxController::Update(float /*deltaTime*/) {
    // Empties the queue, so the last of several waiting texts is the one that stays.
    while (auto text = MessageQueue::Pull(MessageQueueType::MessageBoxShow))
        txtMessage_.text = std::move(*text);
}

}  // namespace quorvane
