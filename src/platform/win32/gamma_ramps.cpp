#include "platform/win32/gamma_ramps.hpp"

#include "platform/win32/handle.hpp"
#include "platform/win32/wide.hpp"

namespace {
constexpr DWORD enumerated_devices = 16;

static_assert(sizeof(DISPLAY_DEVICEW) == 840);
// GDI's ramp is WORD[3][256], red, green, blue: the very layout of Ramp.
static_assert(sizeof(Ramp) == 3 * 256 * sizeof(WORD));

OwnedDc display_dc(const DisplayDevice& device) {
    return OwnedDc(CreateDCW(L"DISPLAY", Wide(device.name).get(), nullptr, nullptr));
}
}  // namespace

std::vector<DisplayDevice> Win32GammaRamps::attached() {
    std::vector<DisplayDevice> devices;
    for (DWORD i = 0; i < enumerated_devices; ++i) {
        DISPLAY_DEVICEW device{};
        device.cb = sizeof device;
        if (!EnumDisplayDevicesW(nullptr, i, &device, 0)) break;
        if (!(device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)) continue;
        const std::size_t length = wcsnlen(device.DeviceName, std::size(device.DeviceName));
        devices.push_back({utf8_of(device.DeviceName, length)});
    }
    return devices;
}

std::optional<Ramp> Win32GammaRamps::read(const DisplayDevice& device) {
    const OwnedDc dc = display_dc(device);
    Ramp ramp;
    if (!dc || !GetDeviceGammaRamp(dc.get(), ramp.data())) return std::nullopt;
    return ramp;
}

bool Win32GammaRamps::write(const DisplayDevice& device, const Ramp& ramp) {
    const OwnedDc dc = display_dc(device);
    // Windows takes the ramp through a pointer to non-const but only reads it.
    return dc && SetDeviceGammaRamp(dc.get(), const_cast<Ramp&>(ramp).data());
}
