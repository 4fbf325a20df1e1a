// The display adapters and their modes, on Windows' own records (display_records.hpp): the
// core reads and fills the bytes, the machine only passes them.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/display_records.hpp"

class DisplayDevices {
public:
    virtual ~DisplayDevices() = default;
    // EnumDisplayDevicesW for the adapter at `index`, without a device name and with flags 0.
    // `record` comes with its cb set and everything else zero; false: no adapter there.
    virtual bool adapter(uint32_t index, DisplayDeviceRecord& record) = 0;
    // EnumDisplaySettingsExW for the device (a NUL-terminated wide name) with the mode number
    // (or enum_current_settings) and flags 0, into `mode` as the caller prepared it.
    // False: Windows knows no such device or mode.
    virtual bool mode(std::u16string_view device, uint32_t number, DevMode& mode) = 0;
    // ChangeDisplaySettingsExW for the device with the record, no window, the flags and no
    // parameter: Windows' result (disp_change).
    virtual int32_t change(std::u16string_view device, const DevMode& mode, uint32_t flags) = 0;
};
