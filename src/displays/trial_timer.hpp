// The program's trial timers: one thread each, sleeping on the clock, never cancelled.
#pragma once
#include <memory>

#include "displays/display_trial.hpp"
#include "platform/clock.hpp"

// Each timer is a detached thread that keeps a share of the clock and of what `expire`
// holds; it sleeps until its deadline, counted from the start, and then runs `expire`.
TimerStart thread_timers(std::shared_ptr<Clock> clock);
