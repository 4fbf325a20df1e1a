// The machine as the core sees it: one object per area, handed over at start-up.
//
// make_platform() is built once for Linux (the simulated machine in sim/) and once for
// Windows (win32/); the build picks one. Tests assemble their own bundle from sim parts
// and keep typed handles to script them, which is why the parts are shared: a worker
// thread also keeps the parts it uses alive for as long as it runs.
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "platform/clock.hpp"
#include "platform/color_effect.hpp"
#include "platform/display_config.hpp"
#include "platform/display_devices.hpp"
#include "platform/environment.hpp"
#include "platform/files.hpp"
#include "platform/gamma_ramps.hpp"
#include "platform/screen_changes.hpp"
#include "platform/vibrance_driver.hpp"

struct Platform {
    std::shared_ptr<GammaRamps> gamma_ramps;
    std::shared_ptr<ColorEffect> color_effect;
    std::shared_ptr<VibranceDriver> vibrance_driver;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Files> files;
    std::shared_ptr<Environment> environment;
    std::shared_ptr<ScreenChanges> screen_changes;  // none on Windows, which shows each call
    std::shared_ptr<DisplayDevices> display_devices;
    std::shared_ptr<DisplayConfig> display_config;
};

// Every part filled in that the machine has, over the process's `environment`. Only the
// simulated machine can fail: a world file that cannot be read, with the sentence that says
// why.
std::expected<Platform, std::string> make_platform(std::shared_ptr<Environment> environment);
