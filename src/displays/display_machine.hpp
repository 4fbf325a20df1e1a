// What the display commands and the exit work on: the machine's displays, its display
// configuration and the way trials start their timers. Start-up registers one; tests
// register their own.
#pragma once
#include <memory>

#include "displays/display_trial.hpp"
#include "platform/display_config.hpp"
#include "platform/display_devices.hpp"

struct DisplayMachine {
    std::shared_ptr<DisplayDevices> devices;
    std::shared_ptr<DisplayConfig> config;
    TimerStart start_timer;
};
