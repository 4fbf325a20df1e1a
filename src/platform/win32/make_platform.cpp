#include "platform/platform.hpp"
#include "platform/win32/clock.hpp"
#include "platform/win32/color_effect.hpp"
#include "platform/win32/display_config.hpp"
#include "platform/win32/display_devices.hpp"
#include "platform/win32/files.hpp"
#include "platform/win32/gamma_ramps.hpp"
#include "platform/win32/vibrance_driver.hpp"

std::expected<Platform, std::string> make_platform(std::shared_ptr<Environment> environment) {
    return Platform{
        .gamma_ramps = std::make_shared<Win32GammaRamps>(),
        .color_effect = std::make_shared<Win32ColorEffect>(),
        .vibrance_driver = std::make_shared<Win32VibranceDriver>(),
        .clock = std::make_shared<Win32Clock>(),
        .files = std::make_shared<Win32Files>(),
        .environment = std::move(environment),
        .display_devices = std::make_shared<Win32DisplayDevices>(),
        .display_config = std::make_shared<Win32DisplayConfig>(),
    };
}
