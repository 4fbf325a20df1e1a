/*
 * Turns a display's description into its starting mode state, the summary shown of it and its
 * configuration ids. The functions keep nothing themselves. mode_shown needs a state made from the
 * same display, because HDR flags and monitors are matched by position.
 */
#include "platform/sim/display_world.hpp"

SimMode starting_mode(const SimDisplayModes& display) {
    if (display.current) return *display.current;
    if (!display.modes.empty()) return display.modes.front();
    return SimMode{1920, 1080, 32, 60};
}

SimModeState starting_mode_state(const SimDisplayModes& display) {
    SimModeState state;
    state.current = state.stored = starting_mode(display);
    state.stretch = state.stored_stretch = display.stretch;
    // A monitor without HDR still gets a flag, false, so that later flags keep their monitor's
    // position.
    for (const auto& monitor : display.monitors) state.hdr_enabled.push_back(monitor.hdr && monitor.hdr->enabled);
    return state;
}

SimModeShown mode_shown(const SimDisplayModes& display, const SimModeState& state) {
    SimModeShown shown{state.current, state.stretch, std::nullopt,
                       state.current == state.stored && state.stretch == state.stored_stretch};
    if (!display.monitors.empty() && display.monitors.front().hdr && display.monitors.front().hdr->supported)
        shown.hdr = state.hdr_enabled.front();
    return shown;
}

uint32_t sim_source_id(std::size_t display) { return static_cast<uint32_t>(display); }

uint32_t sim_target_id(std::size_t display, std::size_t monitor) {
    // Display 1, monitor 2 gives 0x1100 + 16 + 2 = 0x1112. Ids stay distinct as long as a display
    // has at most 16 monitors.
    return static_cast<uint32_t>(0x1100 + 16 * display + monitor);
}
