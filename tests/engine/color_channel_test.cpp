// The colour channel: order, closing from either end, and many senders at once.
#include "engine/color_channel.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/sim/manual_clock.hpp"

namespace {
// The level doubles as a label by which the tests recognise a message.
ColorMsg zoom(float level) { return color_msg::Zoom{level, false}; }

// std::get throws when the message is of another kind, which fails the test.
float level_of(const ColorMsg& message) { return std::get<color_msg::Zoom>(message).level; }
}  // namespace

TEST(ColorChannel, MessagesArriveInSendOrder) {
    auto channel = make_color_channel();
    for (float level : {1.0f, 2.0f, 3.0f}) ASSERT_TRUE(channel.sender.send(zoom(level)));
    for (float level : {1.0f, 2.0f, 3.0f}) {
        auto message = channel.receiver.try_receive();
        ASSERT_TRUE(message);
        EXPECT_EQ(level_of(*message), level);
    }
    // On an open but empty channel this returns nothing at once, where receive() would wait.
    EXPECT_FALSE(channel.receiver.try_receive());
}

TEST(ColorChannel, AGoneSenderClosesItAfterWhatIsQueued) {
    auto channel = make_color_channel();
    {
        // Moved into the inner scope so that the closing brace destroys the sender and thereby
        // closes the channel.
        ColorSender sender = std::move(channel.sender);
        sender.send(zoom(2.0f));
    }
    auto first = channel.receiver.receive();
    ASSERT_TRUE(first);
    EXPECT_EQ(level_of(*first), 2.0f);
    // Were the channel still open, this call would block forever instead of returning empty.
    EXPECT_FALSE(channel.receiver.receive());
}

TEST(ColorChannel, AGoneReceiverRefusesSendsAndDropsWhatWasQueued) {
    auto channel = make_color_channel();
    auto reply = make_restore_reply();
    {
        // The receiver has to exist while the Restore is sent and die afterwards, so that the
        // message is queued when the channel goes.
        ColorReceiver receiver = std::move(channel.receiver);
        ASSERT_TRUE(channel.sender.send(color_msg::Restore{std::move(reply.sender)}));
    }
    EXPECT_FALSE(channel.sender.send(zoom(2.0f)));
    // The dropped Restore closed its reply: a waiter learns at once that no answer comes.
    ManualClock clock;
    // A wait that ran to its bound would move the manual clock by two seconds, so an unchanged
    // time shows that the wait was cut short.
    const auto before = clock.now();
    EXPECT_FALSE(reply.receiver.wait_for(clock, std::chrono::seconds(2)));
    EXPECT_EQ(clock.now(), before);
}

TEST(ColorChannel, ABlockedReceiverWakesForAMessageFromAnotherThread) {
    auto channel = make_color_channel();
    // The send may come before or after the receive begins; the result must be the same.
    std::thread sender([&] { channel.sender.send(zoom(3.0f)); });
    auto message = channel.receiver.receive();
    // Joined ahead of the assertion, since a failed ASSERT returns and destroying a joinable
    // thread ends the program.
    sender.join();
    ASSERT_TRUE(message);
    EXPECT_EQ(level_of(*message), 3.0f);
}

TEST(ColorChannel, ManyThreadsSendThroughOneSenderAndEachKeepsItsOrder) {
    constexpr int threads = 4;
    constexpr int each = 500;
    auto channel = make_color_channel();
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            // One number carries both sender and position: message 7 of thread 2 is 2 * 500 + 7 =
            // 1007, and 1007 / 500 gives 2 and 1007 % 500 gives 7. The highest, 1999, is still
            // exact in a float.
            for (int i = 0; i < each; ++i) channel.sender.send(zoom(float(t * each + i)));
        });
    }
    // Starts at -1 so that position 0 counts as an advance.
    std::vector<int> last(threads, -1);
    for (int received = 0; received < threads * each; ++received) {
        auto message = channel.receiver.receive();
        ASSERT_TRUE(message);
        const int value = int(level_of(*message));
        const int t = value / each;
        // Only the order within one thread is checked; messages of different threads may
        // interleave freely.
        EXPECT_GT(value % each, last[t]);
        last[t] = value % each;
    }
    for (auto& sender : senders) sender.join();
    EXPECT_FALSE(channel.receiver.try_receive());
}

TEST(ColorChannel, ATimedReceiveAnswersWhatIsQueuedTimesOutOrSeesTheEnd) {
    ManualClock clock;
    auto channel = make_color_channel();
    const auto start = clock.now();

    // Nothing is queued, so the wait itself moves the manual clock to the deadline, 8 ms on.
    EXPECT_EQ(channel.receiver.receive_until(clock, start + std::chrono::milliseconds(8)),
              std::unexpected(ReceiveStop::timed_out));
    EXPECT_EQ(clock.now(), start + std::chrono::milliseconds(8));

    channel.sender.send(zoom(2.0f));
    auto message = channel.receiver.receive_until(clock, clock.now() + std::chrono::milliseconds(8));
    ASSERT_TRUE(message);
    EXPECT_EQ(level_of(*message), 2.0f);
    // The queued message was taken without waiting, so the clock still stands at the first
    // deadline.
    EXPECT_EQ(clock.now(), start + std::chrono::milliseconds(8));

    { ColorSender gone = std::move(channel.sender); }
    // Closed is told apart from timed out, so a caller can end its loop instead of waiting again.
    EXPECT_EQ(channel.receiver.receive_until(clock, clock.now() + std::chrono::milliseconds(8)),
              std::unexpected(ReceiveStop::closed));
}
