// The simulated display configuration: one active path for each monitor of each display
// attached to the desktop, in the displays' order. HDR switches are kept in the world's
// record.
#pragma once
#include <memory>

#include "platform/display_config.hpp"
#include "platform/sim/world.hpp"

// The Windows errors the simulated configuration answers with.
inline constexpr int32_t error_not_supported = 50;
inline constexpr int32_t error_invalid_parameter = 87;
inline constexpr int32_t error_insufficient_buffer = 122;

class SimDisplayConfig : public DisplayConfig {
public:
    explicit SimDisplayConfig(std::shared_ptr<SimWorld> world) : world_(std::move(world)) {}
    int32_t buffer_sizes(uint32_t& paths, uint32_t& modes) override;
    int32_t query(std::vector<uint8_t>& paths, uint32_t& path_count, std::vector<uint8_t>& modes,
                  uint32_t& mode_count) override;
    int32_t get_device_info(std::span<uint8_t> packet) override;
    int32_t set_device_info(std::span<const uint8_t> packet) override;

private:
    std::shared_ptr<SimWorld> world_;
};
