/*
 * Runs the tip slots and the confirm dialog. Tips wait in the message queue until Update finds a
 * hidden slot, so a slot's visibility doubles as its free mark. The confirm dialog is driven by
 * two broadcast events and holds one callback at a time, which is dropped on closing and runs only
 * when accepted.
 */
#include "foundation/dialogs.h"

#include <algorithm>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"

namespace quorvane {
namespace {

constexpr float kTotalShowedTime = 2.5f;

}  // namespace

TipPanelController::TipPanelController(Node& node, const Labels& labels) : Component(node), labels_(labels) {
    for (Label* label : labels_) label->Parent()->Hide();
}

void TipPanelController::Update(float deltaTime) {
    for (std::size_t slot = 0; slot < labels_.size(); ++slot) {
        showedTime_.at(slot) -= deltaTime;
        if (showedTime_.at(slot) < 0) labels_.at(slot)->Parent()->Hide();
    }
    // Looks for a slot before pulling, so with all slots taken the tip stays queued instead of
    // being lost. At most one tip appears per update.
    const auto free =
        std::ranges::find_if(labels_, [](const Label* label) { return !label->Parent()->IsActive(); });
    if (free == labels_.end()) return;
    std::optional<std::string> tip = MessageQueue::Pull(MessageQueueType::TipsShow);
    if (!tip) return;
    (*free)->text = std::move(*tip);
    (*free)->Parent()->Show();
    showedTime_.at(free - labels_.begin()) = kTotalShowedTime;
    PlaySound(SoundManager::tip);
}

ConfirmPanelController::ConfirmPanelController(Node& node, const ConfirmView& view)
    : Component(node), view_(view) {
    EventCenter::AddListener(EventDefine::OpenConfirmPanel, this, &ConfirmPanelController::OpenPanel);
    EventCenter::AddListener(EventDefine::CloseConfirmPanel, this, &ConfirmPanelController::Close);
    view_.BtnConfirm.onClick = view_.BtnContinue.onClick = [this] { Accept(); };
    view_.BtnCancel.onClick = [this] { Close(); };
    Close();
}

void ConfirmPanelController::OpenPanel(CallBack<> callBack, std::string content, bool showCancel) {
    GetNode().Show();
    // With `showCancel` the player gets Confirm and Cancel, otherwise Continue alone. Continue and
    // Confirm both accept.
    view_.BtnConfirm.SetActive(showCancel);
    view_.BtnCancel.SetActive(showCancel);
    view_.BtnContinue.SetActive(!showCancel);
    view_.TxtConfirmContent.text = std::move(content);
    callBack_ = std::move(callBack);
}

void ConfirmPanelController::Accept() {
    // Taken out first, because Close clears `callBack_`. The callback runs last so that it may
    // open this dialog again; closing after it would hide the new question.
    const CallBack<> callBack = std::move(callBack_);
    Close();
    if (callBack) callBack();
}

void ConfirmPanelController::Close() {
    GetNode().Hide();
    callBack_ = nullptr;
}

}  // namespace quorvane
