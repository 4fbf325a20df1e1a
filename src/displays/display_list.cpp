/*
 * Walks the adapters, turns each one attached to the desktop into a DisplayInfo and puts the
 * primary ones in front. The display paths are read once beforehand and supply the friendly name
 * and the HDR state. The driver's mode list is filtered and sorted first, since the native size
 * and the stretched modes are both worked out from the result.
 */
#include "displays/display_list.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "base/utf16.hpp"
#include "displays/current_setting.hpp"

namespace {
// Upper bounds only: both enumerations normally end at the first number that is refused.
constexpr uint32_t enumerated_adapters = 16;
constexpr uint32_t enumerated_modes = 4000;

constexpr std::array<std::pair<uint32_t, uint32_t>, 7> stretched_sizes{{
    {1440, 1080}, {1280, 960}, {1280, 1024}, {1024, 768}, {1600, 1200}, {1680, 1050}, {1440, 900},
}};

// The colour depth travels beside the mode because Mode has no room for it and offered_modes still
// filters by it.
std::vector<std::pair<Mode, uint32_t>> listed_modes(DisplayDevices& devices, const std::u16string& device) {
    std::vector<std::pair<Mode, uint32_t>> listed;
    for (uint32_t number = 0; number < enumerated_modes; ++number) {
        DevMode record = blank_devmode();
        if (!devices.mode(device, number, record)) break;
        listed.emplace_back(setting_of(record).mode, get_u32(record, devmode::bits_per_pel));
    }
    return listed;
}

std::optional<DisplayInfo> display_info(DisplayDevices& devices, DisplayConfig& config,
                                        const std::vector<DisplayPath>& paths, const DisplayDeviceRecord& adapter) {
    const uint32_t flags = get_u32(adapter, display_device::state_flags);
    if (!(flags & display_device::attached_to_desktop)) return std::nullopt;
    DisplayInfo info;
    info.device = from_wide_until_nul(
        get_units(adapter, display_device::device_name, display_device::device_name_units));
    // Without a current mode the display is dropped whole; there would be nothing to show as its
    // setting.
    const auto current = read_current_setting(devices, info.device);
    if (!current) return std::nullopt;
    info.current = current->setting;
    info.primary = flags & display_device::primary_device;
    info.modes = offered_modes(listed_modes(devices, to_wide_nul(info.device)));
    info.stretched = stretched_modes(info.modes, native_size(info.modes, info.current.mode));

    const DisplayPath* path = find_display_path(paths, info.device);
    info.name = path && !path->friendly_name.empty()
                    ? path->friendly_name
                    : from_wide_until_nul(get_units(adapter, display_device::device_string,
                                                    display_device::device_string_units));
    // With no path there is no monitor target to ask, so the HDR state stays empty.
    if (path) info.hdr = read_hdr_state(config, *path);
    return info;
}
}  // namespace

const RecordShape<HdrState, 2>& record_shape(std::type_identity<HdrState>) {
    static constexpr RecordShape<HdrState, 2> shape{
        Missing::Fail,
        {member<&HdrState::supported>("supported"), member<&HdrState::enabled>("enabled")},
    };
    return shape;
}

const RecordShape<DisplayInfo, 7>& record_shape(std::type_identity<DisplayInfo>) {
    static constexpr RecordShape<DisplayInfo, 7> shape{
        Missing::Fail,
        {member<&DisplayInfo::device>("device"), member<&DisplayInfo::name>("name"),
         member<&DisplayInfo::primary>("primary"), member<&DisplayInfo::current>("current"),
         member<&DisplayInfo::modes>("modes"), member<&DisplayInfo::stretched>("stretched"),
         member<&DisplayInfo::hdr>("hdr")},
    };
    return shape;
}

std::vector<Mode> offered_modes(const std::vector<std::pair<Mode, uint32_t>>& listed_with_bits) {
    std::vector<Mode> modes;
    // 24 and 32 bits pass, 16 does not. Refresh rates 0 and 1 are left out because Windows uses
    // them for the hardware's default rate, not for a number of hertz.
    for (const auto& [mode, bits] : listed_with_bits)
        if (bits > 23 && mode.width >= 640 && mode.height >= 480 && mode.hz >= 2) modes.push_back(mode);
    const auto key = [](const Mode& m) { return std::tuple(m.width, m.height, m.hz); };
    // The sort has to come before unique, which removes only equal neighbours: 1920 × 1080 at 60
    // Hz, listed with 24 and with 32 bits, ends up side by side and is kept once.
    std::ranges::sort(modes, std::ranges::greater{}, key);
    const auto repeated = std::ranges::unique(modes);
    modes.erase(repeated.begin(), repeated.end());
    return modes;
}

std::pair<uint32_t, uint32_t> native_size(const std::vector<Mode>& modes, const Mode& current) {
    if (modes.empty()) return {current.width, current.height};
    // The front mode is only a starting point, as the list is ordered by width and not by pixels:
    // 3440 × 1440 (4,953,600) stands before 2560 × 2048 (5,242,880), which wins.
    const Mode* largest = &modes.front();
    for (const Mode& mode : modes)
        // The product as Windows' 32-bit numbers make it; >= lets the later of a tie win.
        if (mode.width * mode.height >= largest->width * largest->height) largest = &mode;
    return {largest->width, largest->height};
}

std::vector<Mode> stretched_modes(const std::vector<Mode>& modes, std::pair<uint32_t, uint32_t> native) {
    // A height of 0 can come from the current mode when no mode is offered; dividing by 1 instead
    // keeps the aspect finite.
    const double native_aspect = double(native.first) / double(native.second == 0 ? 1 : native.second);
    std::vector<Mode> stretched;
    for (const Mode& mode : modes) {
        const bool in_table = std::ranges::find(stretched_sizes, std::pair(mode.width, mode.height)) !=
                              stretched_sizes.end();
        // On a 1920 × 1080 display (1.778), 1440 × 1080 (1.333) differs by 0.444 and is taken. On
        // a 2560 × 1600 one (1.6), 1440 × 900 has the same aspect and is left out, though it is in
        // the table.
        if (in_table && std::abs(double(mode.width) / double(mode.height) - native_aspect) > 0.01)
            stretched.push_back(mode);
    }
    return stretched;
}

std::vector<DisplayInfo> list_displays(DisplayDevices& devices, DisplayConfig& config) {
    const std::vector<DisplayPath> paths = list_display_paths(config);
    std::vector<DisplayInfo> displays;
    for (uint32_t index = 0; index < enumerated_adapters; ++index) {
        DisplayDeviceRecord adapter{};
        // Windows expects the record's size in cb before the call, so it is set anew for each
        // fresh record.
        put_u32(adapter, display_device::cb, display_device::size);
        if (!devices.adapter(index, adapter)) break;
        // An adapter without info is passed over and the walk goes on; only a refused index ends
        // it.
        if (auto info = display_info(devices, config, paths, adapter)) displays.push_back(std::move(*info));
    }
    std::ranges::stable_partition(displays, &DisplayInfo::primary);
    return displays;
}
