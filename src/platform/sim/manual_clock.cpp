/*
 * Keeps a monotonic count and works the local time out from it on reading, so the two move
 * together. Sleeping and waiting both come down to moving that count, so neither puts the thread
 * to sleep.
 */
#include "platform/sim/manual_clock.hpp"

namespace {
using namespace std::chrono;

sys_seconds seconds_of(const LocalTime& t) {
    const sys_days day{year{t.year} / t.month / t.day};
    return day + hours{t.hour} + minutes{t.minute} + seconds{t.second};
}

LocalTime broken_down(sys_seconds s) {
    const sys_days day = floor<days>(s);
    const year_month_day date{day};
    const hh_mm_ss time{s - day};
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}
}  // namespace

ManualClock::ManualClock(LocalTime start) : time_(Time{.local = seconds_of(start)}) {}

void ManualClock::advance(std::chrono::nanoseconds by) {
    time_.with([&](Time& t) { t.now += by; });
}

void ManualClock::set_local_time(LocalTime time) {
    // The new local time is tied to the present monotonic time, so only what passes afterwards is
    // added to it.
    time_.with([&](Time& t) {
        t.local = seconds_of(time);
        t.local_set_at = t.now;
    });
}

Clock::TimePoint ManualClock::now() {
    return time_.with([](const Time& t) { return t.now; });
}

LocalTime ManualClock::local_time() {
    // Set to 10:00:00 when the clock stood at 5 s, it reads 10:00:02 at 7.9 s: only whole seconds
    // since the setting count.
    return time_.with([](const Time& t) { return broken_down(t.local + floor<seconds>(t.now - t.local_set_at)); });
}

void ManualClock::sleep_until(TimePoint deadline) { move_to(deadline); }

bool ManualClock::wait_until(std::condition_variable&, std::unique_lock<std::mutex>&,
                             TimePoint deadline, const std::function<bool()>& ready) {
    // The lock isn't released here, unlike in a real wait, so ready() runs both times under
    // whatever the caller holds.
    if (ready()) return true;
    move_to(deadline);
    return ready();
}

void ManualClock::move_to(TimePoint deadline) {
    time_.with([&](Time& t) {
        if (deadline > t.now) t.now = deadline;
    });
}
