/*
 * Reads a display's current mode and keeps the raw record beside the setting derived from it.
 */
#include "displays/current_setting.hpp"

#include "base/concat.hpp"
#include "base/utf16.hpp"

Setting setting_of(const DevMode& record) {
    // The fixed-output member means something only while its bit stands in the fields mask;
    // without the bit the setting is not stretched, whatever value the member holds.
    const bool fixed_output_valid = get_u32(record, devmode::fields) & devmode::dm_display_fixed_output;
    return Setting{
        .mode = {get_u32(record, devmode::pels_width), get_u32(record, devmode::pels_height),
                 get_u32(record, devmode::display_frequency)},
        .stretch = fixed_output_valid &&
                   get_u32(record, devmode::display_fixed_output) == devmode::dmdfo_stretch,
    };
}

std::expected<CurrentSetting, std::string> read_current_setting(DisplayDevices& devices, std::string_view device) {
    DevMode record = blank_devmode();
    if (!devices.mode(to_wide_nul(device), enum_current_settings, record))
        return std::unexpected(concat("Couldn't read ", device, "'s current mode."));
    return CurrentSetting{record, setting_of(record)};
}
