/*
 * Tips, sounds and music are queued in the common mailbox of their type until something polls it,
 * while questions and notices are broadcast through the event center.
 */
#include "foundation/feedback.h"

#include "foundation/event_center.h"
#include "foundation/message_queue.h"

namespace quorvane {

void ShowTip(std::string text) { MessageQueue::Send(MessageQueueType::TipsShow, std::move(text)); }
void PlaySound(AudioClip clip) { MessageQueue::Send(MessageQueueType::SoundEffectPlay, clip); }
void PlayMusic(MusicType type) { MessageQueue::Send(MessageQueueType::MusicPlay, type); }

// Shares its event with `Inform`; the last argument, true here and false there, tells the two
// apart.
void Confirm(std::string question, CallBack<> onConfirm) {
    EventCenter::Broadcast(EventDefine::OpenConfirmPanel, std::move(onConfirm), std::move(question), true);
}

void Inform(std::string notice, CallBack<> onContinue) {
    EventCenter::Broadcast(EventDefine::OpenConfirmPanel, std::move(onContinue), std::move(notice), false);
}

void DismissQuestion() { EventCenter::Broadcast(EventDefine::CloseConfirmPanel); }

}  // namespace quorvane
