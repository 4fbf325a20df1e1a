// The program's trial timer: a thread of its own that waits on the clock, then expires.
#include "displays/trial_timer.hpp"

#include <gtest/gtest.h>

#include <future>

#include "platform/sim/manual_clock.hpp"

TEST(TrialTimer, ExpiresOnItsOwnThreadOnceItsWaitHasPassed) {
    auto clock = std::make_shared<ManualClock>();
    clock->advance(std::chrono::seconds(100));
    const auto started_at = clock->now();
    // Shared with the timer's thread, which may still be finishing when the test has ended.
    auto expired = std::make_shared<std::promise<std::pair<std::thread::id, Clock::TimePoint>>>();
    auto when_expired = expired->get_future();
    const auto start = thread_timers(clock);
    ASSERT_TRUE(start(std::chrono::seconds(15),
                      [clock, expired] { expired->set_value({std::this_thread::get_id(), clock->now()}); }));
    const auto [thread, when] = when_expired.get();
    EXPECT_TRUE(thread != std::this_thread::get_id()) << "expired on a thread of its own";
    EXPECT_EQ(when - started_at, std::chrono::seconds(15));
}
