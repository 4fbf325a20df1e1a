/*
 * Turns the display configuration's raw path array into entries that join a GDI name to a monitor
 * target. Questions to Windows are byte packets: device_info_packet fills the header,
 * get_device_info fills the rest, and the answer is read at a fixed offset. The target adapter and
 * id kept in an entry are what read_hdr_state later asks with.
 */
#include "displays/display_paths.hpp"

#include <algorithm>
#include <span>

#include "base/utf16.hpp"

namespace {
// The text of a fixed-size name member in a filled packet.
std::string packet_name(std::span<const uint8_t> packet, std::size_t offset, std::size_t units) {
    return from_wide_until_nul(get_units(packet, offset, units));
}

// Both advanced-colour queries answer with one word of flags at the same offset. None means the
// query failed, which is not the same as a word with no flag set.
std::optional<uint32_t> color_value(DisplayConfig& config, uint32_t type, std::size_t size, const DisplayPath& path) {
    auto packet = device_info_packet(type, size, path.target_adapter, path.target_id);
    if (config.get_device_info(packet) != 0) return std::nullopt;
    return get_u32(packet, device_info::value);
}
}  // namespace

std::vector<uint8_t> device_info_packet(uint32_t type, std::size_t size, AdapterId adapter, uint32_t id) {
    std::vector<uint8_t> packet(size, 0);
    put_u32(packet, device_info::type, type);
    // The size must be that of the structure belonging to `type`, header included, or Windows
    // refuses the packet.
    put_u32(packet, device_info::size, static_cast<uint32_t>(size));
    put_u32(packet, device_info::adapter_low, adapter.low);
    // The high half is signed; the cast keeps its bits and adapter_at turns them back, so -1
    // travels as 0xFFFFFFFF.
    put_u32(packet, device_info::adapter_high, static_cast<uint32_t>(adapter.high));
    put_u32(packet, device_info::id, id);
    return packet;
}

std::vector<DisplayPath> list_display_paths(DisplayConfig& config) {
    uint32_t path_count = 0, mode_count = 0;
    // Sizes first, then the buffers. If the configuration grows between the two calls the query
    // fails, and the list is empty rather than partial.
    if (config.buffer_sizes(path_count, mode_count) != 0) return {};
    std::vector<uint8_t> paths(std::size_t{path_count} * path_info::size, 0);
    std::vector<uint8_t> modes(std::size_t{mode_count} * mode_info_size, 0);
    if (config.query(paths, path_count, modes, mode_count) != 0) return {};

    std::vector<DisplayPath> found;
    // Bounded by the buffer as well as by the count, so that no read runs past `paths` whatever
    // count the query leaves behind.
    const std::size_t filled = std::min<std::size_t>(path_count, paths.size() / path_info::size);
    for (std::size_t i = 0; i < filled; ++i) {
        const std::span<const uint8_t> path(paths.data() + i * path_info::size, path_info::size);
        const auto adapter_at = [&](std::size_t low, std::size_t high) {
            return AdapterId{get_u32(path, low), static_cast<int32_t>(get_u32(path, high))};
        };
        // Source and target each have an adapter and an id of their own; an id means nothing with
        // the other side's adapter.
        auto source = device_info_packet(device_info::get_source_name, device_info::source_name_size,
                                         adapter_at(path_info::source_adapter_low, path_info::source_adapter_high),
                                         get_u32(path, path_info::source_id));
        if (config.get_device_info(source) != 0) continue;

        DisplayPath entry{
            .gdi_name = packet_name(source, device_info::source_gdi_name, device_info::source_gdi_name_units),
            .target_adapter = adapter_at(path_info::target_adapter_low, path_info::target_adapter_high),
            .target_id = get_u32(path, path_info::target_id),
        };
        auto target = device_info_packet(device_info::get_target_name, device_info::target_name_size,
                                         entry.target_adapter, entry.target_id);
        // A monitor that gives no name keeps its entry, because the target is still needed for the
        // HDR state.
        if (config.get_device_info(target) == 0)
            entry.friendly_name =
                packet_name(target, device_info::monitor_friendly_name, device_info::monitor_friendly_name_units);
        found.push_back(std::move(entry));
    }
    return found;
}

// The result points into `paths`, so it lasts only while that vector lives unchanged. A display
// duplicated on two monitors has two paths, and the first one speaks for it.
const DisplayPath* find_display_path(const std::vector<DisplayPath>& paths, const std::string& device) {
    const auto at = std::ranges::find(paths, device, &DisplayPath::gdi_name);
    return at == paths.end() ? nullptr : &*at;
}

std::optional<HdrState> read_hdr_state(DisplayConfig& config, const DisplayPath& path) {
    using namespace device_info;
    if (auto value = color_value(config, get_advanced_color_info_2, advanced_color_info_2_size, path))
        return HdrState{(*value & high_dynamic_range_supported) != 0, (*value & high_dynamic_range_user_enabled) != 0};
    // Each comparison wants one flag set and another clear. A value of 0x3 (supported, enabled)
    // gives true for both; 0x7 adds wide_color_enforced, so HDR counts as supported but not
    // enabled.
    if (auto value = color_value(config, get_advanced_color_info, advanced_color_info_size, path))
        return HdrState{
            (*value & (advanced_color_supported | advanced_color_force_disabled)) == advanced_color_supported,
            (*value & (advanced_color_enabled | wide_color_enforced)) == advanced_color_enabled,
        };
    return std::nullopt;
}
