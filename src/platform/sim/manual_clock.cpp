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

ManualClock::ManualClock(LocalTime start) : local_(seconds_of(start)) {}

void ManualClock::advance(std::chrono::nanoseconds by) {
    std::lock_guard lock(mutex_);
    now_ += by;
}

void ManualClock::set_local_time(LocalTime time) {
    std::lock_guard lock(mutex_);
    local_ = seconds_of(time);
    local_set_at_ = now_;
}

Clock::TimePoint ManualClock::now() {
    std::lock_guard lock(mutex_);
    return now_;
}

LocalTime ManualClock::local_time() {
    std::lock_guard lock(mutex_);
    return broken_down(local_ + floor<seconds>(now_ - local_set_at_));
}

void ManualClock::sleep_until(TimePoint deadline) { move_to(deadline); }

bool ManualClock::wait_until(std::condition_variable&, std::unique_lock<std::mutex>&,
                             TimePoint deadline, const std::function<bool()>& ready) {
    if (ready()) return true;
    move_to(deadline);
    return ready();
}

void ManualClock::move_to(TimePoint deadline) {
    std::lock_guard lock(mutex_);
    if (deadline > now_) now_ = deadline;
}
