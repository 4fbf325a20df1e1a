// The manual clock: time passes only when told, and waits pass it without sleeping.
#include "platform/sim/manual_clock.hpp"

#include <gtest/gtest.h>

#include <deque>

using namespace std::chrono_literals;

// Shows that ManualClock moves by exact amounts through advance, sleep_until and wait_until. A
// timed wait whose condition doesn't hold moves the clock to the deadline itself, so code timed by
// it runs through at once. The local time follows the same moves but can also be set without
// touching the monotonic time.
TEST(ManualClock, MovesOnlyWhenToldAndNeverBack) {
    ManualClock clock;
    const auto start = clock.now();
    EXPECT_EQ(clock.now(), start);
    clock.advance(5ms);
    EXPECT_EQ(clock.now(), start + 5ms);
    clock.sleep_until(start + 2ms);  // already past: returns without moving
    EXPECT_EQ(clock.now(), start + 5ms);
    clock.sleep_until(start + 1s);
    EXPECT_EQ(clock.now(), start + 1s);
}

TEST(ManualClock, ATimedWaitForAMessageEndsAtOnce) {
    ManualClock clock;
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<int> queue;
    // wait_until takes a held lock along with the condition variable, as the standard wait does.
    std::unique_lock lock(mutex);
    const auto start = clock.now();

    // Nothing queued: the wait times out, with the clock at its deadline.
    EXPECT_FALSE(clock.wait_until(cv, lock, clock.now() + 8ms, [&] { return !queue.empty(); }));
    EXPECT_EQ(clock.now(), start + 8ms);

    // Something queued: the wait answers at once and the clock stays.
    queue.push_back(1);
    EXPECT_TRUE(clock.wait_until(cv, lock, clock.now() + 8ms, [&] { return !queue.empty(); }));
    EXPECT_EQ(clock.now(), start + 8ms);
}

TEST(ManualClock, AnAnimationLoopRunsItsStepsWithoutSleeping) {
    ManualClock clock;
    std::mutex mutex;
    std::condition_variable cv;
    std::unique_lock lock(mutex);
    const auto start = clock.now();
    int ticks = 0;
    // The condition never holds, so each wait moves the clock by 8 ms and the loop ends after 160
    // / 8 = 20 steps. If a wait left the clock where it was, the loop would never end.
    while (clock.now() - start < 160ms) {
        clock.wait_until(cv, lock, clock.now() + 8ms, [] { return false; });
        ++ticks;
    }
    EXPECT_EQ(ticks, 20);
}

TEST(ManualClock, LocalTimeFollowsTheClockAcrossTheCalendar) {
    struct Case {
        LocalTime start;
        std::chrono::seconds later;
        LocalTime want;
    };
    // 2028 is a leap year and 2027 is not, so a day after 28 February leads to the 29th in one and
    // to 1 March in the other.
    const Case cases[] = {
        {{2026, 3, 7, 9, 5, 0}, 1s, {2026, 3, 7, 9, 5, 1}},
        {{2025, 12, 31, 23, 59, 59}, 1s, {2026, 1, 1, 0, 0, 0}},
        {{2028, 2, 28, 12, 0, 0}, 24h, {2028, 2, 29, 12, 0, 0}},
        {{2027, 2, 28, 12, 0, 0}, 24h, {2027, 3, 1, 12, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.year);
        ManualClock clock(c.start);
        EXPECT_EQ(clock.local_time(), c.start);
        // The time is split so that parts of a second have to add up: 999 ms and 1 ms make a full
        // second only if the clock keeps the fraction.
        clock.advance(c.later - 1ms);
        clock.advance(1ms);
        EXPECT_EQ(clock.local_time(), c.want);
    }
}

TEST(ManualClock, SettingTheLocalTimeLeavesTheMonotonicClock) {
    ManualClock clock;
    clock.advance(3s);
    const auto before = clock.now();
    clock.set_local_time({2026, 3, 7, 9, 5, 1});
    EXPECT_EQ(clock.now(), before);
    EXPECT_EQ(clock.local_time(), (LocalTime{2026, 3, 7, 9, 5, 1}));
    clock.advance(1500ms);
    // 1.5 seconds after 09:05:01 still reads as :02, since the fraction is cut off and not rounded
    // up.
    EXPECT_EQ(clock.local_time(), (LocalTime{2026, 3, 7, 9, 5, 2}));
}
