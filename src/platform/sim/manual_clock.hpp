// A clock that moves only when told: by hand, or by a wait that reaches its deadline.
#pragma once
#include "base/guarded.hpp"
#include "platform/clock.hpp"

class ManualClock : public Clock {
public:
    explicit ManualClock(LocalTime start = {2026, 1, 1, 0, 0, 0});

    void advance(std::chrono::nanoseconds by);
    // The local time from now on; the monotonic clock doesn't move.
    void set_local_time(LocalTime time);

    TimePoint now() override;
    LocalTime local_time() override;
    // Moves the clock on to the deadline (never back) and returns.
    void sleep_until(TimePoint deadline) override;
    // Answers at once: true when `ready()` holds; otherwise the clock moves on to the
    // deadline and it answers `ready()` again.
    bool wait_until(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                    TimePoint deadline, const std::function<bool()>& ready) override;

private:
    void move_to(TimePoint deadline);

    struct Time {
        TimePoint now{};
        // The local time, as seconds counted like UTC, that was set at `local_set_at`.
        std::chrono::sys_seconds local;
        TimePoint local_set_at{};
    };
    Guarded<Time> time_;
};
