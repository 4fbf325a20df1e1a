// Windows' clocks.
#pragma once
#include "platform/clock.hpp"

class Win32Clock : public Clock {
public:
    TimePoint now() override;
    LocalTime local_time() override;
    // On a high-resolution waitable timer where Windows has one, else on an ordinary one.
    void sleep_until(TimePoint deadline) override;
    // An ordinary wait on the condition variable: it ends on Windows' timer tick, so it
    // may run late by up to a tick, which the callers' time steps allow for.
    bool wait_until(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                    TimePoint deadline, const std::function<bool()>& ready) override;
};
