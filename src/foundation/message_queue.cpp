/*
 * Keeps each type's messages in one deque in order of sending, tagged with the receiver's ID, so
 * taking one receiver's letter leaves the order of the others intact. The payload travels as
 * `std::any`, and the typed templates in the header cast it back.
 */
#include "foundation/message_queue.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/run_state.h"

namespace quorvane {
namespace {

struct Letter {
    int id;
    std::any message;
};

/// A type's letters share one queue: it is short, and nearly always empty when polled.
struct AllQueues {
    std::array<std::deque<Letter>, MessageQueueType::kCount> ofType;
};

// `at` throws for a type outside 0 to `kCount` - 1.
std::deque<Letter>& Queue(int type) { return RunState<AllQueues>().ofType.at(type); }

}  // namespace

void MessageQueue::Push(int type, int id, std::any message) {
    Queue(type).push_back({id, std::move(message)});
}

// Needs a waiting letter; `Pull` and `Receive` make sure by counting first.
std::any MessageQueue::Pop(int type, int id) {
    std::deque<Letter>& queue = Queue(type);
    const auto oldest = std::ranges::find(queue, id, &Letter::id);
    // Moved out before `erase` destroys the letter.
    std::any message = std::move(oldest->message);
    queue.erase(oldest);
    return message;
}

int MessageQueue::Waiting(int type, int id) {
    return static_cast<int>(std::ranges::count(Queue(type), id, &Letter::id));
}

void MessageQueue::Drop(int type, int id) {
    std::erase_if(Queue(type), [id](const Letter& letter) { return letter.id == id; });
}

bool MessageQueue::Receive(Mailbox<void> type, int id) {
    if (Count(type, id) == 0) return false;
    Pop(type.value, id);
    return true;
}

void MessageQueue::ClearAllMsgOfId(int id) {
    for (int type = 0; type < MessageQueueType::kCount; ++type) Drop(type, id);
}

}  // namespace quorvane
