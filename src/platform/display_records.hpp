// Windows' display records as the raw bytes its display calls fill in or take: their sizes,
// the offsets of the members the program uses, and the numbers of their flags and types, all
// as Windows publishes them. The seams pass the records as bytes, so one layout serves the
// core, the simulated machine and the Windows layer, which checks it against the system's
// own headers.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// ---- little-endian members -----------------------------------------------------------

inline uint32_t get_u32(std::span<const uint8_t> bytes, std::size_t offset) {
    return uint32_t{bytes[offset]} | uint32_t{bytes[offset + 1]} << 8 | uint32_t{bytes[offset + 2]} << 16 |
           uint32_t{bytes[offset + 3]} << 24;
}
inline void put_u32(std::span<uint8_t> bytes, std::size_t offset, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
inline void put_u16(std::span<uint8_t> bytes, std::size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}
// A fixed-size UTF-16 member of `units` units, as it stands (a NUL ends the text inside it).
inline std::u16string get_units(std::span<const uint8_t> bytes, std::size_t offset, std::size_t units) {
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i)
        text[i] = static_cast<char16_t>(bytes[offset + 2 * i] | bytes[offset + 2 * i + 1] << 8);
    return text;
}
// Writes the text into a member of `units` units, cut to fit and padded with NULs.
inline void put_units(std::span<uint8_t> bytes, std::size_t offset, std::size_t units, std::u16string_view text) {
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = i < text.size() ? text[i] : u'\0';
        bytes[offset + 2 * i] = static_cast<uint8_t>(unit);
        bytes[offset + 2 * i + 1] = static_cast<uint8_t>(unit >> 8);
    }
}

// ---- DISPLAY_DEVICEW -------------------------------------------------------------------

namespace display_device {
inline constexpr std::size_t size = 840;
inline constexpr std::size_t cb = 0;                 // u32: the record's size, set by the caller
inline constexpr std::size_t device_name = 4;        // 32 units
inline constexpr std::size_t device_name_units = 32;
inline constexpr std::size_t device_string = 68;     // 128 units
inline constexpr std::size_t device_string_units = 128;
inline constexpr std::size_t state_flags = 324;      // u32
inline constexpr uint32_t attached_to_desktop = 0x1;
inline constexpr uint32_t primary_device = 0x4;
}  // namespace display_device
using DisplayDeviceRecord = std::array<uint8_t, display_device::size>;

// ---- DEVMODEW --------------------------------------------------------------------------

namespace devmode {
inline constexpr std::size_t size = 220;
inline constexpr std::size_t device_name = 0;          // 32 units
inline constexpr std::size_t device_name_units = 32;
inline constexpr std::size_t dm_size = 68;             // u16
inline constexpr std::size_t driver_extra = 70;        // u16
inline constexpr std::size_t fields = 72;              // u32
inline constexpr std::size_t display_fixed_output = 88;
inline constexpr std::size_t bits_per_pel = 168;
inline constexpr std::size_t pels_width = 172;
inline constexpr std::size_t pels_height = 176;
inline constexpr std::size_t display_frequency = 184;

// dmFields bits
inline constexpr uint32_t dm_bits_per_pel = 0x00040000;
inline constexpr uint32_t dm_pels_width = 0x00080000;
inline constexpr uint32_t dm_pels_height = 0x00100000;
inline constexpr uint32_t dm_display_frequency = 0x00400000;
inline constexpr uint32_t dm_display_fixed_output = 0x20000000;
// dmDisplayFixedOutput values
inline constexpr uint32_t dmdfo_default = 0;
inline constexpr uint32_t dmdfo_stretch = 1;
}  // namespace devmode
using DevMode = std::array<uint8_t, devmode::size>;

// The record a caller hands EnumDisplaySettingsExW: its size set, everything else zero.
inline DevMode blank_devmode() {
    DevMode mode{};
    put_u16(mode, devmode::dm_size, devmode::size);
    return mode;
}

// EnumDisplaySettingsExW's mode number for the mode in use now.
inline constexpr uint32_t enum_current_settings = 0xFFFFFFFF;

// ChangeDisplaySettingsExW's flags and results.
inline constexpr uint32_t cds_update_registry = 0x1;
inline constexpr uint32_t cds_test = 0x2;
namespace disp_change {
inline constexpr int32_t successful = 0;
inline constexpr int32_t restart = 1;
inline constexpr int32_t failed = -1;
inline constexpr int32_t bad_mode = -2;
inline constexpr int32_t bad_flags = -4;
inline constexpr int32_t bad_param = -5;
}  // namespace disp_change

// ---- display configuration -------------------------------------------------------------

// QueryDisplayConfig's flag for the paths in use.
inline constexpr uint32_t qdc_only_active_paths = 0x2;

namespace path_info {  // DISPLAYCONFIG_PATH_INFO
inline constexpr std::size_t size = 72;
inline constexpr std::size_t source_adapter_low = 0;
inline constexpr std::size_t source_adapter_high = 4;
inline constexpr std::size_t source_id = 8;
inline constexpr std::size_t target_adapter_low = 20;
inline constexpr std::size_t target_adapter_high = 24;
inline constexpr std::size_t target_id = 28;
}  // namespace path_info
inline constexpr std::size_t mode_info_size = 64;  // DISPLAYCONFIG_MODE_INFO

// Every device-information packet starts with DISPLAYCONFIG_DEVICE_INFO_HEADER.
namespace device_info {
inline constexpr std::size_t type = 0;
inline constexpr std::size_t size = 4;
inline constexpr std::size_t adapter_low = 8;
inline constexpr std::size_t adapter_high = 12;
inline constexpr std::size_t id = 16;
inline constexpr std::size_t header_size = 20;
// The member after the header: a name, or the packet's 32-bit value.
inline constexpr std::size_t value = 20;

inline constexpr uint32_t get_source_name = 1;
inline constexpr std::size_t source_name_size = 84;
inline constexpr std::size_t source_gdi_name = 20;          // 32 units
inline constexpr std::size_t source_gdi_name_units = 32;

inline constexpr uint32_t get_target_name = 2;
inline constexpr std::size_t target_name_size = 420;
inline constexpr std::size_t monitor_friendly_name = 36;    // 64 units
inline constexpr std::size_t monitor_friendly_name_units = 64;

inline constexpr uint32_t get_advanced_color_info = 9;
inline constexpr std::size_t advanced_color_info_size = 32;
inline constexpr uint32_t set_advanced_color_state = 10;
inline constexpr uint32_t get_advanced_color_info_2 = 15;
inline constexpr std::size_t advanced_color_info_2_size = 36;
inline constexpr uint32_t set_hdr_state = 16;
inline constexpr std::size_t set_state_size = 24;

// The value bits of the advanced-colour information (type 9).
inline constexpr uint32_t advanced_color_supported = 0x1;
inline constexpr uint32_t advanced_color_enabled = 0x2;
inline constexpr uint32_t wide_color_enforced = 0x4;
inline constexpr uint32_t advanced_color_force_disabled = 0x8;
// The value bits of its newer form (type 15) that the program reads.
inline constexpr uint32_t high_dynamic_range_supported = 0x10;
inline constexpr uint32_t high_dynamic_range_user_enabled = 0x20;
}  // namespace device_info

// A Windows LUID: the adapter's locally unique id.
struct AdapterId {
    uint32_t low = 0;
    int32_t high = 0;
    friend bool operator==(const AdapterId&, const AdapterId&) = default;
};
