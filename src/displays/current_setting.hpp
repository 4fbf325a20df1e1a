// A display's current mode, as the record Windows fills in and as the setting it stands for.
#pragma once
#include <expected>
#include <string>
#include <string_view>

#include "platform/display_devices.hpp"
#include "settings/display_setting.hpp"

// The setting a mode record stands for: its size and refresh rate, stretched only when the
// fixed-output member is flagged valid and says stretch.
Setting setting_of(const DevMode& record);

struct CurrentSetting {
    DevMode record;  // whole, as Windows filled it: every change starts from it
    Setting setting;
};

// "Couldn't read {device}'s current mode." when Windows knows no such display or can't say.
std::expected<CurrentSetting, std::string> read_current_setting(DisplayDevices& devices, std::string_view device);
