// The Linux machine's own clock, for the program's run on the simulated platform.
#pragma once
#include "platform/clock.hpp"

class PosixClock : public Clock {
public:
    TimePoint now() override;
    LocalTime local_time() override;
    void sleep_until(TimePoint deadline) override;
    bool wait_until(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                    TimePoint deadline, const std::function<bool()>& ready) override;
};
