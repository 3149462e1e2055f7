/*
 * Checks the two ways in which parts of the game talk to each other. EventCenter calls its
 * listeners during Broadcast and ties each one to an owner object, while MessageQueue stores
 * messages by type and receiver until they are pulled.
 */
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

using MessagingTest = GameTest;

TEST_F(MessagingTest, ListenersRunInOrderAndEndWithTheirOwners) {
    std::string heard;
    auto second = std::make_unique<Tracked>();
    // The first listener destroys the owner of the second in the middle of broadcast 2, so "b2"
    // must not appear even though that broadcast had already begun. After the removal, broadcast 3
    // reaches nobody, which leaves "a1b1a2".
    EventCenter::AddListener(EventDefine::OpenThreatPanel, *this, [&](int id) {
        heard += "a" + std::to_string(id);
        if (id == 2) second.reset();
    });
    EventCenter::AddListener(EventDefine::OpenThreatPanel, *second,
                             [&](int id) { heard += "b" + std::to_string(id); });
    EventCenter::Broadcast(EventDefine::OpenThreatPanel, 1);
    EventCenter::Broadcast(EventDefine::OpenThreatPanel, 2);
    EventCenter::RemoveListener(EventDefine::OpenThreatPanel, *this);
    EventCenter::Broadcast(EventDefine::OpenThreatPanel, 3);
    EXPECT_EQ(heard, "a1b1a2");
    EXPECT_THROW(EventCenter::RemoveListener(EventDefine::OpenThreatPanel, *this), std::logic_error);
}

TEST_F(MessagingTest, AnEventKeepsTheTypeOfItsFirstListener) {
    // Shares the id of OpenTownPanel but takes no arguments. Both adding a listener and
    // broadcasting through it must throw, without disturbing the listener already registered.
    constexpr Event<> kClash{EventDefine::OpenTownPanel.value, "Clash"};
    bool heard = false;
    EventCenter::AddListener(EventDefine::OpenTownPanel, *this, [&](bool) { heard = true; });
    EXPECT_THROW(EventCenter::AddListener(kClash, *this, [] {}), std::logic_error);
    EXPECT_THROW(EventCenter::Broadcast(kClash), std::logic_error);
    EventCenter::Broadcast(EventDefine::OpenTownPanel, true);
    EXPECT_TRUE(heard);
}

TEST_F(MessagingTest, EachReceiverHasItsOwnQueue) {
    constexpr auto kType = MessageQueueType::MessageBoxShow;
    MessageQueue::Send(kType, 7, "first");
    MessageQueue::Send(kType, 8, "other");
    MessageQueue::Send(kType, 7, "second");
    MessageQueue::Notify(MessageQueueType::RefreshBuffLine, 8);
    // Clears receiver 8 across message types, both the text and the notification, and leaves
    // receiver 7 alone. A Pull without an id does not see messages addressed to 7 either.
    MessageQueue::ClearAllMsgOfId(8);
    EXPECT_EQ(MessageQueue::Pull(kType), std::nullopt);
    EXPECT_EQ(MessageQueue::Pull(kType, 8), std::nullopt);
    EXPECT_FALSE(MessageQueue::Receive(MessageQueueType::RefreshBuffLine, 8));
    EXPECT_EQ(MessageQueue::Pull(kType, 7), "first");
    EXPECT_EQ(MessageQueue::Pull(kType, 7), "second");
}

}  // namespace
}  // namespace quorvane
