/*
 * Answers display configuration calls from the simulated world, in the packed records Windows
 * uses. The paths are worked out anew from the attached displays on each call, and a caller sizes
 * its buffers, queries the paths, then puts an adapter and id from them into the packets it sends.
 * Those packets are checked for form, matched to a path and answered from that path's monitor. HDR
 * switches land in the world's mode state, where later colour queries read them.
 */
#include "platform/sim/display_config.hpp"

#include "base/utf16.hpp"

namespace {
// Indexes into machine.displays and that display's monitors, good only while those lists stay as
// they are.
struct Path {
    std::size_t display;
    std::size_t monitor;
};

// A display with two monitors gives two paths, and an attached display without monitors gives
// none. buffer_sizes and query both count with this, so their numbers agree while the state stays
// the same.
std::vector<Path> active_paths(const SimState& state) {
    std::vector<Path> paths;
    for (std::size_t d = 0; d < state.machine.displays.size(); ++d) {
        const SimDisplayModes& display = state.machine.displays[d].modes;
        if (!display.attached) continue;
        for (std::size_t m = 0; m < display.monitors.size(); ++m) paths.push_back({d, m});
    }
    return paths;
}

// The high half is signed in AdapterId but travels as 32 plain bits, hence the cast here and its
// reverse in query.
AdapterId packet_adapter(std::span<const uint8_t> packet) {
    return {get_u32(packet, device_info::adapter_low), static_cast<int32_t>(get_u32(packet, device_info::adapter_high))};
}

// The path whose source (or target) the packet's header names.
std::optional<Path> addressed(const SimState& state, std::span<const uint8_t> packet, bool source) {
    const AdapterId adapter = packet_adapter(packet);
    const uint32_t id = get_u32(packet, device_info::id);
    for (const Path& path : active_paths(state)) {
        if (state.machine.displays[path.display].modes.adapter != adapter) continue;
        // A source id depends on the display alone, so monitors of one display share it and the
        // first path wins. That is enough for a source name, which belongs to the display; a
        // target id takes the monitor into account too.
        const uint32_t path_id = source ? sim_source_id(path.display) : sim_target_id(path.display, path.monitor);
        if (path_id == id) return path;
    }
    return std::nullopt;
}

const SimDisplayMonitor& monitor_of(const SimState& state, const Path& path) {
    return state.machine.displays[path.display].modes.monitors[path.monitor];
}

// Zero stands for an unknown type. It can't equal the size of a packet that holds a full header,
// so well_formed turns such types away.
std::size_t expected_size(uint32_t type) {
    switch (type) {
        case device_info::get_source_name: return device_info::source_name_size;
        case device_info::get_target_name: return device_info::target_name_size;
        case device_info::get_advanced_color_info: return device_info::advanced_color_info_size;
        case device_info::get_advanced_color_info_2: return device_info::advanced_color_info_2_size;
        case device_info::set_advanced_color_state:
        case device_info::set_hdr_state: return device_info::set_state_size;
        default: return 0;
    }
}

// The length is checked before any field is read. After that the size in the header, the real
// length and the size its type calls for must all agree; the other helpers read the header relying
// on this.
bool well_formed(std::span<const uint8_t> packet) {
    if (packet.size() < device_info::header_size) return false;
    const uint32_t size = get_u32(packet, device_info::size);
    return size == packet.size() && size == expected_size(get_u32(packet, device_info::type));
}

// The two query forms report a forced-off monitor differently. With HDR supported, enabled and
// forced off, the newer form leaves out advanced_color_supported but keeps both enabled bits; the
// older one gives advanced_color_supported and advanced_color_force_disabled without the enabled
// bit.
uint32_t color_value(const SimHdr& hdr, bool enabled, bool newer) {
    using namespace device_info;
    if (newer)
        return (hdr.supported && !hdr.forced_off ? advanced_color_supported : 0) |
               (enabled ? advanced_color_enabled : 0) | (hdr.supported ? high_dynamic_range_supported : 0) |
               (enabled ? high_dynamic_range_user_enabled : 0);
    return (hdr.supported ? advanced_color_supported : 0) | (enabled && !hdr.forced_off ? advanced_color_enabled : 0) |
           (hdr.forced_off ? advanced_color_force_disabled : 0);
}
}  // namespace

int32_t SimDisplayConfig::buffer_sizes(uint32_t& paths, uint32_t& modes) {
    return world_->with([&](SimState& state) {
        paths = static_cast<uint32_t>(active_paths(state).size());
        modes = 2 * paths;  // a source mode and a target mode for each path
        return 0;
    });
}

int32_t SimDisplayConfig::query(std::vector<uint8_t>& paths, uint32_t& path_count, std::vector<uint8_t>& modes,
                                uint32_t& mode_count) {
    return world_->with([&](SimState& state) {
        const auto active = active_paths(state);
        // The counts are room on the way in and the number used on the way out. Two active paths
        // need at least 2 and 4; with less, the call fails and leaves both counts as they were.
        if (path_count < active.size() || mode_count < 2 * active.size()) return error_insufficient_buffer;
        // The buffers must hold as many records as the caller's counts claim, even when fewer are
        // active.
        if (paths.size() < path_count * path_info::size || modes.size() < mode_count * mode_info_size)
            return error_invalid_parameter;
        // Only the adapter and the ids are written; the other bytes of the records, and the whole
        // mode buffer, stay as the caller handed them over.
        for (std::size_t i = 0; i < active.size(); ++i) {
            const std::span<uint8_t> record(paths.data() + i * path_info::size, path_info::size);
            const AdapterId adapter = state.machine.displays[active[i].display].modes.adapter;
            put_u32(record, path_info::source_adapter_low, adapter.low);
            put_u32(record, path_info::source_adapter_high, static_cast<uint32_t>(adapter.high));
            put_u32(record, path_info::source_id, sim_source_id(active[i].display));
            put_u32(record, path_info::target_adapter_low, adapter.low);
            put_u32(record, path_info::target_adapter_high, static_cast<uint32_t>(adapter.high));
            put_u32(record, path_info::target_id, sim_target_id(active[i].display, active[i].monitor));
        }
        path_count = static_cast<uint32_t>(active.size());
        mode_count = 2 * path_count;
        return 0;
    });
}

int32_t SimDisplayConfig::get_device_info(std::span<uint8_t> packet) {
    return world_->with([&](SimState& state) -> int32_t {
        if (!well_formed(packet)) return error_invalid_parameter;
        const uint32_t type = get_u32(packet, device_info::type);
        // Only the source name is asked for by source id; the other types name a target.
        const auto path = addressed(state, packet, type == device_info::get_source_name);
        if (!path) return error_invalid_parameter;
        const SimDisplayMonitor& monitor = monitor_of(state, *path);
        switch (type) {
            case device_info::get_source_name:
                put_units(packet, device_info::source_gdi_name, device_info::source_gdi_name_units,
                          to_wide_nul(state.machine.displays[path->display].device));
                return 0;
            case device_info::get_target_name:
                put_units(packet, device_info::monitor_friendly_name, device_info::monitor_friendly_name_units,
                          to_wide_nul(monitor.friendly_name));
                return 0;
            default: break;
        }
        const bool newer = type == device_info::get_advanced_color_info_2;
        if (newer && !monitor.newer_queries) return error_invalid_parameter;
        if (!monitor.hdr) return error_not_supported;
        // state.modes runs parallel to machine.displays, and hdr_enabled to the display's
        // monitors, so the path's two indexes serve both.
        const bool enabled = state.modes[path->display].hdr_enabled[path->monitor];
        put_u32(packet, device_info::value, color_value(*monitor.hdr, enabled, newer));
        return 0;
    });
}

int32_t SimDisplayConfig::set_device_info(std::span<const uint8_t> packet) {
    return world_->with([&](SimState& state) {
        // An inner function, so that each early return still passes through the one place below
        // that records the packet with its answer, malformed packets included.
        const auto answer = [&]() -> int32_t {
            if (!well_formed(packet)) return error_invalid_parameter;
            const uint32_t type = get_u32(packet, device_info::type);
            if (type != device_info::set_hdr_state && type != device_info::set_advanced_color_state)
                return error_invalid_parameter;
            const auto path = addressed(state, packet, false);
            if (!path) return error_invalid_parameter;
            const SimDisplayMonitor& monitor = monitor_of(state, *path);
            const bool newer = type == device_info::set_hdr_state;
            if (newer && !monitor.newer_queries) return error_invalid_parameter;
            // A scripted refusal comes before the check for HDR support, so its code is the answer
            // even on a monitor without HDR.
            if (const int32_t refusal = newer ? monitor.hdr_switch : monitor.color_switch; refusal != 0) return refusal;
            if (!monitor.hdr || !monitor.hdr->supported || monitor.hdr->forced_off) return error_not_supported;
            // Only the lowest bit counts: 1 and 3 switch HDR on, 0 and 2 switch it off.
            state.modes[path->display].hdr_enabled[path->monitor] = (get_u32(packet, device_info::value) & 1) != 0;
            return 0;
        }();
        state.record.add(DeviceInfoSet{std::vector<uint8_t>(packet.begin(), packet.end()), answer});
        return answer;
    });
}
