/*
 * Lists the attached displays and reads or writes their ramps in the shared world. Reads and
 * writes find the display by its device name, and its position among the machine's displays is
 * also its position in state.ramps, so both lists must keep the same order and length.
 */
#include "platform/sim/gamma_ramps.hpp"

#include <algorithm>
#include <cstdlib>

namespace {
// Windows enumerates display devices by index and the program asks for the first 16.
constexpr std::size_t enumerated_devices = 16;

std::optional<std::size_t> find(const SimState& state, const DisplayDevice& device) {
    const auto& displays = state.machine.displays;
    const auto at = std::ranges::find(displays, device.name, &SimDisplay::device);
    if (at == displays.end()) return std::nullopt;
    return static_cast<std::size_t>(at - displays.begin());
}

bool strays_beyond(const Ramp& ramp, const Ramp& start, uint16_t limit) {
    for (std::size_t c = 0; c < ramp.size(); ++c)
        for (std::size_t i = 0; i < ramp[c].size(); ++i)
            if (std::abs(int{ramp[c][i]} - int{start[c][i]}) > limit) return true;
    return false;
}
}  // namespace

std::vector<DisplayDevice> SimGammaRamps::attached() {
    return world_->with([](SimState& state) {
        std::vector<DisplayDevice> devices;
        const auto& displays = state.machine.displays;
        // The limit applies to positions, not to attached displays: a detached display uses up one
        // of the 16, and the seventeenth is left out even then.
        for (std::size_t i = 0; i < std::min(enumerated_devices, displays.size()); ++i)
            if (displays[i].modes.attached) devices.push_back({displays[i].device});
        return devices;
    });
}

std::optional<Ramp> SimGammaRamps::read(const DisplayDevice& device) {
    return world_->with([&](SimState& state) -> std::optional<Ramp> {
        const auto index = find(state, device);
        // The readable flag stops reads only; write doesn't look at it.
        if (!index || !state.machine.displays[*index].readable) return std::nullopt;
        return state.ramps[*index];
    });
}

bool SimGammaRamps::write(const DisplayDevice& device, const Ramp& ramp) {
    return world_->with([&](SimState& state) {
        const auto index = find(state, device);
        if (!index) return false;  // no device context: nothing reaches a display
        const SimDisplay& display = state.machine.displays[*index];
        const bool accepted =
            !display.max_stray || !strays_beyond(ramp, display.start, *display.max_stray);
        // Refused writes are recorded too, marked as not accepted, while the stored ramp stays as
        // it was.
        state.record.add(RampWrite{device.name, ramp, accepted});
        if (accepted) state.ramps[*index] = ramp;
        return accepted;
    });
}
