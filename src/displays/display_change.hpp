// Every change of a display's mode: from its current record, tested by Windows first.
#pragma once
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "platform/display_devices.hpp"
#include "settings/display_setting.hpp"

// The sentence for a result of ChangeDisplaySettingsExW other than success.
std::string display_change_message(int32_t code);

// The display's current record with the setting put in; dmFields names exactly the size,
// the refresh rate and the fixed output (also when the setting does not stretch).
DevMode changed_record(DevMode current, const Setting& setting);

// Reads the display's current record, puts the setting in, lets Windows test it and then
// makes the change with `flags` (0: not stored; cds_update_registry: stored in the
// registry). The sentence of the read or of a refusal; after a refused test nothing changed.
std::expected<void, std::string> apply_display_setting(DisplayDevices& devices, std::string_view device,
                                                       const Setting& setting, uint32_t flags);
