// Windows' display configuration (user32). DisplayConfigSetDeviceInfo is looked up when it
// is first needed: Wine, for one, has no such call.
#pragma once
#include "platform/display_config.hpp"

class Win32DisplayConfig : public DisplayConfig {
public:
    int32_t buffer_sizes(uint32_t& paths, uint32_t& modes) override;
    int32_t query(std::vector<uint8_t>& paths, uint32_t& path_count, std::vector<uint8_t>& modes,
                  uint32_t& mode_count) override;
    int32_t get_device_info(std::span<uint8_t> packet) override;
    int32_t set_device_info(std::span<const uint8_t> packet) override;
};
