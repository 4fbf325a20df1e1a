#include "displays/trial_timer.hpp"

#include "base/try.hpp"
#include "platform/spawn_thread.hpp"

TimerStart thread_timers(std::shared_ptr<Clock> clock) {
    return [clock = std::move(clock)](std::chrono::seconds wait,
                                      std::function<void()> expire) -> std::expected<void, std::string> {
        const Clock::TimePoint deadline = clock->now() + wait;
        // The timer waits and makes one display change: the platform's usual stack is plenty.
        // Dropping the thread lets it run on by itself.
        TRY(spawn_thread("", helper_thread_stack, [clock, deadline, expire = std::move(expire)] {
            clock->sleep_until(deadline);
            expire();
        }));
        return {};
    };
}
