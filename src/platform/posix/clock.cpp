/*
 * Measures deadlines on the steady clock, which a change of the system time doesn't move, and
 * takes the date and time of day from the wall clock.
 */
#include "platform/posix/clock.hpp"

#include <ctime>
#include <thread>

Clock::TimePoint PosixClock::now() { return std::chrono::steady_clock::now(); }

LocalTime PosixClock::local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

void PosixClock::sleep_until(TimePoint deadline) { std::this_thread::sleep_until(deadline); }

bool PosixClock::wait_until(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                             TimePoint deadline, const std::function<bool()>& ready) {
    return cv.wait_until(lock, deadline, ready);
}
