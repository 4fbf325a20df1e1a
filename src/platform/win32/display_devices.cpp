#include "platform/win32/display_devices.hpp"

#include <windows.h>

#include <cstddef>
#include <cstring>

// The layout the core reads and writes is the system's own.
static_assert(sizeof(DISPLAY_DEVICEW) == display_device::size);
static_assert(offsetof(DISPLAY_DEVICEW, cb) == display_device::cb);
static_assert(offsetof(DISPLAY_DEVICEW, DeviceName) == display_device::device_name);
static_assert(offsetof(DISPLAY_DEVICEW, DeviceString) == display_device::device_string);
static_assert(offsetof(DISPLAY_DEVICEW, StateFlags) == display_device::state_flags);
static_assert(DISPLAY_DEVICE_ATTACHED_TO_DESKTOP == display_device::attached_to_desktop);
static_assert(DISPLAY_DEVICE_PRIMARY_DEVICE == display_device::primary_device);

static_assert(sizeof(DEVMODEW) == devmode::size);
static_assert(offsetof(DEVMODEW, dmDeviceName) == devmode::device_name);
static_assert(offsetof(DEVMODEW, dmSize) == devmode::dm_size);
static_assert(offsetof(DEVMODEW, dmDriverExtra) == devmode::driver_extra);
static_assert(offsetof(DEVMODEW, dmFields) == devmode::fields);
static_assert(offsetof(DEVMODEW, dmDisplayFixedOutput) == devmode::display_fixed_output);
static_assert(offsetof(DEVMODEW, dmBitsPerPel) == devmode::bits_per_pel);
static_assert(offsetof(DEVMODEW, dmPelsWidth) == devmode::pels_width);
static_assert(offsetof(DEVMODEW, dmPelsHeight) == devmode::pels_height);
static_assert(offsetof(DEVMODEW, dmDisplayFrequency) == devmode::display_frequency);
static_assert(DM_BITSPERPEL == devmode::dm_bits_per_pel && DM_PELSWIDTH == devmode::dm_pels_width &&
              DM_PELSHEIGHT == devmode::dm_pels_height && DM_DISPLAYFREQUENCY == devmode::dm_display_frequency &&
              DM_DISPLAYFIXEDOUTPUT == devmode::dm_display_fixed_output);
static_assert(DMDFO_DEFAULT == devmode::dmdfo_default && DMDFO_STRETCH == devmode::dmdfo_stretch);
static_assert(ENUM_CURRENT_SETTINGS == enum_current_settings);
static_assert(CDS_UPDATEREGISTRY == cds_update_registry && CDS_TEST == cds_test);
static_assert(DISP_CHANGE_SUCCESSFUL == disp_change::successful && DISP_CHANGE_RESTART == disp_change::restart &&
              DISP_CHANGE_FAILED == disp_change::failed && DISP_CHANGE_BADMODE == disp_change::bad_mode &&
              DISP_CHANGE_BADFLAGS == disp_change::bad_flags && DISP_CHANGE_BADPARAM == disp_change::bad_param);

namespace {
const wchar_t* wide(std::u16string_view device) { return reinterpret_cast<const wchar_t*>(device.data()); }
}  // namespace

// The records are copied through the system's own types, which are aligned as Windows
// expects; the byte arrays are not.
bool Win32DisplayDevices::adapter(uint32_t index, DisplayDeviceRecord& record) {
    DISPLAY_DEVICEW device;
    std::memcpy(&device, record.data(), sizeof device);
    if (!EnumDisplayDevicesW(nullptr, index, &device, 0)) return false;
    std::memcpy(record.data(), &device, sizeof device);
    return true;
}

bool Win32DisplayDevices::mode(std::u16string_view device, uint32_t number, DevMode& mode) {
    DEVMODEW record;
    std::memcpy(&record, mode.data(), sizeof record);
    if (!EnumDisplaySettingsExW(wide(device), number, &record, 0)) return false;
    std::memcpy(mode.data(), &record, sizeof record);
    return true;
}

int32_t Win32DisplayDevices::change(std::u16string_view device, const DevMode& mode, uint32_t flags) {
    DEVMODEW record;
    std::memcpy(&record, mode.data(), sizeof record);
    return ChangeDisplaySettingsExW(wide(device), &record, nullptr, flags, nullptr);
}
