// The colour-apply thread's loop: batches of queued messages, the end of the channel, the
// restore and its answer, and animations that run on their own between messages.
#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

#include "color/boost_fade.hpp"
#include "color/display_ramp.hpp"
#include "engine/color_sink.hpp"
#include "engine/color_thread_world.hpp"

using namespace std::chrono_literals;

namespace {
const Look warm{.gamma = 140, .temperature = 40};
const Look cold{.saturation = 80, .gamma = 70, .temperature = -60};

ColorMsg apply(const Look& look) { return color_msg::Apply{look, std::nullopt, false, false}; }

struct ColorLoop : ColorWorld {
    ColorChannel channel = make_color_channel();

    void queue(ColorMsg message) { ASSERT_TRUE(channel.sender.send(std::move(message))); }
    void close() { ColorSender gone = std::move(channel.sender); }
    void run() { run_color_thread(platform, channel.receiver, status); }
    bool driver_loaded() { return world->with([](SimState& s) { return s.driver_loaded; }); }
};
}  // namespace

TEST_F(ColorLoop, TheNewestQueuedMessageWins) {
    queue(apply(warm));
    queue(color_msg::Zoom{3.0f, false});
    queue(apply(cold));
    queue(color_msg::Zoom{2.0f, false});
    close();
    run();
    EXPECT_EQ(events<EffectWrite>(), (std::vector<EffectWrite>{{look_color_matrix(cold), true}}));
    EXPECT_EQ(events<TransformWrite>(), (std::vector<TransformWrite>{{{2.0f, 480, 270}, true}}));
    const Ramp start = two_display_desk().displays[0].start;
    const auto ramps = events<RampWrite>();
    ASSERT_EQ(ramps.size(), 2u);
    EXPECT_EQ(ramps[0].ramp, build_display_ramp(*look_tone_curve(cold), start, 1.0f));
}

TEST_F(ColorLoop, AClosedChannelEndsTheThreadWithoutRestoring) {
    queue(apply(warm));
    close();
    run();
    EXPECT_TRUE(events<EffectStop>().empty());
    EXPECT_NE(world->screen().displays[0].ramp, two_display_desk().displays[0].start);
    EXPECT_FALSE(driver_loaded());
}

TEST_F(ColorLoop, RestoreAnswersOnceAndNothingQueuedWithItIsShown) {
    auto first = make_restore_reply();
    auto second = make_restore_reply();
    queue(apply(warm));
    queue(color_msg::Restore{std::move(first.sender)});
    queue(apply(cold));
    queue(color_msg::Restore{std::move(second.sender)});
    run();  // the sender is still there: the Restore alone ends the thread

    EXPECT_TRUE(first.receiver.wait_for(*clock, 2s));
    EXPECT_FALSE(second.receiver.wait_for(*clock, 2s));
    EXPECT_EQ(events<EffectWrite>(), (std::vector<EffectWrite>{{identity_matrix(), true}}));
    EXPECT_TRUE(events<RampWrite>().empty());
    EXPECT_FALSE(driver_loaded());
    EXPECT_FALSE(channel.receiver.try_receive());
}

TEST_F(ColorLoop, OnItsOwnThreadAFadeRunsToItsEndAndTheThreadRestsUntilTheNextMessage) {
    const BoostLook boost{DarkTint::Glacier, 80, 10, false};
    const ColorMatrix full = boost_color_matrix(boost);
    std::mutex mutex;
    std::condition_variable shown;
    bool arrived = false;
    world->watch([&](const SimScreen& screen) {
        if (screen.color_effect != full) return;
        std::lock_guard lock(mutex);
        arrived = true;
        shown.notify_all();
    });

    const auto started = clock->now();
    ColorSink sink(std::move(channel.sender));
    std::thread color(color_thread_main, platform, std::move(channel.receiver), status);
    sink.send_look(Look{}, boost, true, false);
    {
        // Only a broken thread makes this wait long: the fade takes no real time.
        std::unique_lock lock(mutex);
        ASSERT_TRUE(shown.wait_for(lock, 30s, [&] { return arrived; }));
    }
    auto reply = make_restore_reply();
    EXPECT_TRUE(sink.send_restore(std::move(reply.sender)));
    color.join();

    EXPECT_TRUE(reply.receiver.wait_for(*clock, 2s));
    // The fade's first step came with the message and each later one after an 8 ms wait on
    // the clock; resting until the Restore took no time. The last write is the restore's.
    const auto fade = events<EffectWrite>();
    EXPECT_EQ(clock->now() - started, (fade.size() - 2) * animation_wait);
    EXPECT_EQ(fade.back().matrix, identity_matrix());
    // Once the thread has ended, sends are dropped without a word.
    sink.send_look(warm, std::nullopt, false, false);
    EXPECT_FALSE(sink.send_restore(make_restore_reply().sender));
}
