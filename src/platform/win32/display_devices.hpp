// Windows' display adapters and modes (user32).
#pragma once
#include "platform/display_devices.hpp"

class Win32DisplayDevices : public DisplayDevices {
public:
    bool adapter(uint32_t index, DisplayDeviceRecord& record) override;
    bool mode(std::u16string_view device, uint32_t number, DevMode& mode) override;
    int32_t change(std::u16string_view device, const DevMode& mode, uint32_t flags) override;
};
