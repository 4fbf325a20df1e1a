// Time: a monotonic clock, the local time of day, and waits measured on the same clock.
//
// Everything in the core that waits with a time limit asks the clock, so that a test's
// manual clock decides when time passes: its waits return at once, with the clock moved on
// to the deadline, and the code under test runs step by step without sleeping. A wait
// without limit (a thread idle until a message comes) needs no clock.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// The machine's local time (its time zone, daylight saving included), to the second.
struct LocalTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint now() = 0;
    virtual LocalTime local_time() = 0;
    // Returns once now() has reached `deadline` (at once when it already has). Precise: on
    // Windows it does not round up to the system's timer tick.
    virtual void sleep_until(TimePoint deadline) = 0;
    // Waits on `cv`, whose mutex `lock` holds, until `ready()` holds or now() reaches
    // `deadline`; answers `ready()`. `ready` is checked with the lock held, at once first;
    // whoever makes it true notifies `cv`.
    virtual bool wait_until(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                            TimePoint deadline, const std::function<bool()>& ready) = 0;
};
