/*
 * Looks the GDI name up among the display paths and sends that path's target one HDR packet, then
 * at most one more in the older form.
 */
#include "displays/hdr_switch.hpp"

#include "base/concat.hpp"
#include "displays/display_paths.hpp"
#include "settings/log.hpp"

std::expected<void, std::string> display_set_hdr(DisplayConfig& config, const std::string& device, bool on) {
    write_log_line(concat("hdr ", device, " \u2192 ", on ? "true" : "false"));
    const auto paths = list_display_paths(config);
    const DisplayPath* path = find_display_path(paths, device);
    if (!path) return std::unexpected("That display isn't connected any more.");

    auto packet = device_info_packet(device_info::set_hdr_state, device_info::set_state_size, path->target_adapter,
                                     path->target_id);
    put_u32(packet, device_info::value, on ? 1 : 0);
    if (config.set_device_info(packet) == 0) return {};
    // Windows before the HDR switch knows only the advanced-colour one: the same packet
    // under its other type.
    put_u32(packet, device_info::type, device_info::set_advanced_color_state);
    // The value written above is still in the packet, so only its type differs now. The first
    // refusal's code is dropped; the caller reads this one.
    const int32_t refused = config.set_device_info(packet);
    if (refused == 0) return {};
    return std::unexpected(concat("Windows couldn't switch HDR on this display (error ", refused, ")."));
}
