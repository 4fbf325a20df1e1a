// The sink the rest of the program sends through, and the restore's one-shot reply.
#include "engine/color_sink.hpp"

#include <gtest/gtest.h>

#include "platform/sim/manual_clock.hpp"

TEST(ColorSink, SendsLooksAndZoomsAsMessagesInOrder) {
    auto channel = make_color_channel();
    ColorSink sink(std::move(channel.sender));
    const Look look{.saturation = 140, .vibrance = 80, .gamma = 120};
    const BoostLook boost{DarkTint::Ember, 60, 20, false};
    // The two flags differ here and are swapped in the later call, so an exchange of smooth and
    // use_gamma cannot go unnoticed.
    sink.send_look(look, boost, false, true);
    sink.send_zoom(2.5f, false);
    sink.send_look(Look{}, std::nullopt, true, false);

    auto first = channel.receiver.try_receive();
    ASSERT_TRUE(first);
    // std::get also checks the kind of message: a Zoom in first place would throw.
    const auto& apply = std::get<color_msg::Apply>(*first);
    EXPECT_EQ(apply.look, look);
    EXPECT_EQ(apply.boost, boost);
    EXPECT_FALSE(apply.smooth);
    EXPECT_TRUE(apply.use_gamma);

    auto second = channel.receiver.try_receive();
    ASSERT_TRUE(second);
    EXPECT_EQ(std::get<color_msg::Zoom>(*second).level, 2.5f);
    EXPECT_FALSE(std::get<color_msg::Zoom>(*second).smooth);

    auto third = channel.receiver.try_receive();
    ASSERT_TRUE(third);
    // No boost must arrive as an empty optional, not as a default BoostLook.
    EXPECT_FALSE(std::get<color_msg::Apply>(*third).boost);
    EXPECT_FALSE(channel.receiver.try_receive());
}

TEST(ColorSink, SendsToAnEndedThreadAreDropped) {
    auto channel = make_color_channel();
    ColorSink sink(std::move(channel.sender));
    { ColorReceiver ended = std::move(channel.receiver); }
    // Neither this call nor the zoom has a result to check; they must simply return although
    // nobody receives.
    sink.send_look(Look{}, std::nullopt, true, false);
    sink.send_zoom(2.0f, true);
    // A restore does report failure, so the caller can tell that the request never reached the
    // thread.
    EXPECT_FALSE(sink.send_restore(make_restore_reply().sender));
}

TEST(RestoreReply, AnAnswerEndsTheWaitAtOnce) {
    ManualClock clock;
    auto reply = make_restore_reply();
    // Answered before the wait begins, so the reply has to remember it.
    reply.sender.send();
    const auto before = clock.now();
    EXPECT_TRUE(reply.receiver.wait_for(clock, std::chrono::seconds(2)));
    // With the answer already there, none of the two seconds may be used up.
    EXPECT_EQ(clock.now(), before);
}

TEST(RestoreReply, WithoutAnAnswerTheWaitEndsAtItsBound) {
    ManualClock clock;
    auto reply = make_restore_reply();
    const auto before = clock.now();
    EXPECT_FALSE(reply.receiver.wait_for(clock, std::chrono::seconds(2)));
    // The manual clock moves by the whole bound, so the timeout costs no real time.
    EXPECT_EQ(clock.now(), before + std::chrono::seconds(2));
    reply.sender.send();  // too late for that wait, but it is not lost
    EXPECT_TRUE(reply.receiver.wait_for(clock, std::chrono::seconds(2)));
}

TEST(RestoreReply, ASenderDroppedUnansweredEndsTheWaitUnanswered) {
    ManualClock clock;
    // Destroying the sender in its inner scope is the only signal the receiver gets.
    auto reply = make_restore_reply();
    { RestoreReplySender dropped = std::move(reply.sender); }
    const auto before = clock.now();
    // False means unanswered both here and after a timeout; only the clock tells the two apart,
    // hence the check that it has not moved.
    EXPECT_FALSE(reply.receiver.wait_for(clock, std::chrono::seconds(2)));
    EXPECT_EQ(clock.now(), before);
}
