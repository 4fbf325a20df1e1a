// The display configuration (which adapter outputs drive which monitors) and its
// device-information packets, on Windows' own records (display_records.hpp).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display_records.hpp"

// The Windows error that answers a call the system does not have.
inline constexpr int32_t error_proc_not_found = 127;

class DisplayConfig {
public:
    virtual ~DisplayConfig() = default;
    // GetDisplayConfigBufferSizes for the active paths: 0 and the two counts, or Windows'
    // error.
    virtual int32_t buffer_sizes(uint32_t& paths, uint32_t& modes) = 0;
    // QueryDisplayConfig for the active paths into the zero-filled arrays (path_info::size
    // and mode_info_size bytes a record), without topology: 0 with the counts it filled, or
    // Windows' error (also when the configuration changed since buffer_sizes).
    virtual int32_t query(std::vector<uint8_t>& paths, uint32_t& path_count, std::vector<uint8_t>& modes,
                          uint32_t& mode_count) = 0;
    // DisplayConfigGetDeviceInfo on the packet, which starts with its header: 0 with the
    // packet filled in, or Windows' error.
    virtual int32_t get_device_info(std::span<uint8_t> packet) = 0;
    // DisplayConfigSetDeviceInfo on the packet: 0, or Windows' error; error_proc_not_found
    // on a system without the call.
    virtual int32_t set_device_info(std::span<const uint8_t> packet) = 0;
};
