/*
 * Lists the simulated displays and their modes and carries out mode changes, reading and writing
 * device and mode records byte by byte at fixed offsets. The fixed facts of a display, such as its
 * offered modes and scripted refusals, come from the machine; its current and stored modes lie in
 * state.modes at the same index. A change is built on the current mode, judged, recorded, and only
 * then put into the state, where the next query for the current settings finds it.
 */
#include "platform/sim/display_devices.hpp"

#include <algorithm>

#include "base/utf16.hpp"

namespace {
std::optional<std::size_t> find_display(const SimState& state, std::u16string_view device) {
    const std::string name = from_wide_until_nul(device);
    const auto& displays = state.machine.displays;
    const auto at = std::ranges::find(displays, name, &SimDisplay::device);
    if (at == displays.end()) return std::nullopt;
    return static_cast<std::size_t>(at - displays.begin());
}

// A record as the caller must hand it over: its size and no driver data.
bool prepared(const DevMode& mode) {
    // The size is a 16-bit number stored low byte first: bytes 2C 01 read as 300.
    return (mode[devmode::dm_size] | mode[devmode::dm_size + 1] << 8) == devmode::size &&
           mode[devmode::driver_extra] == 0 && mode[devmode::driver_extra + 1] == 0;
}

void fill(DevMode& record, const std::string& device, const SimMode& mode, bool stretch) {
    put_units(record, devmode::device_name, devmode::device_name_units, to_wide_nul(device));
    // Names the members that are filled in below. change reads the same flags, so a record from
    // mode can be handed back as a full request.
    put_u32(record, devmode::fields,
            devmode::dm_bits_per_pel | devmode::dm_pels_width | devmode::dm_pels_height |
                devmode::dm_display_frequency | devmode::dm_display_fixed_output);
    put_u32(record, devmode::bits_per_pel, mode.bits);
    put_u32(record, devmode::pels_width, mode.width);
    put_u32(record, devmode::pels_height, mode.height);
    put_u32(record, devmode::display_frequency, mode.hz);
    put_u32(record, devmode::display_fixed_output, stretch ? devmode::dmdfo_stretch : devmode::dmdfo_default);
}

// An unset member matches anything: a refusal with only hz 144 hits every size at 144. The bit
// depth is not compared.
bool matches(const SimModeRefusal& refusal, const SimMode& mode) {
    return (!refusal.width || *refusal.width == mode.width) && (!refusal.height || *refusal.height == mode.height) &&
           (!refusal.hz || *refusal.hz == mode.hz);
}

// What Windows answers for the requested mode, in its test or in the change.
int32_t verdict(const SimDisplayModes& display, const SimModeState& now, const SimMode& wanted, bool test) {
    for (const auto& refusal : display.refusals) {
        if (!matches(refusal, wanted)) continue;
        // A refusal carries one code for the test and one for the change, so a mode can pass its
        // test and still fail when set. A code of success lets the search go on to later refusals
        // and the mode list.
        const int32_t code = test ? refusal.test : refusal.change;
        if (code != disp_change::successful) return code;
    }
    // The current mode counts as offered even when the list lacks it. Otherwise size, depth and
    // rate must all match one listed mode.
    const bool offered = wanted == now.current || std::ranges::find(display.modes, wanted) != display.modes.end();
    return offered ? disp_change::successful : disp_change::bad_mode;
}
}  // namespace

bool SimDisplayDevices::adapter(uint32_t index, DisplayDeviceRecord& record) {
    return world_->with([&](SimState& state) {
        if (get_u32(record, display_device::cb) != display_device::size) return false;
        // False past the last display, so a caller can count up from 0 until it is refused.
        if (index >= state.machine.displays.size()) return false;
        const SimDisplay& display = state.machine.displays[index];
        put_units(record, display_device::device_name, display_device::device_name_units, to_wide_nul(display.device));
        put_units(record, display_device::device_string, display_device::device_string_units,
                  to_wide_nul(display.modes.description));
        put_u32(record, display_device::state_flags,
                (display.modes.attached ? display_device::attached_to_desktop : 0) |
                    (display.modes.primary ? display_device::primary_device : 0));
        return true;
    });
}

bool SimDisplayDevices::mode(std::u16string_view device, uint32_t number, DevMode& mode) {
    return world_->with([&](SimState& state) {
        const auto index = find_display(state, device);
        if (!index || !prepared(mode)) return false;
        const SimDisplay& display = state.machine.displays[*index];
        // This special number must be handled before the list lookup, which would take it for an
        // index past the end.
        if (number == enum_current_settings) {
            if (!display.modes.current_readable) return false;
            const SimModeState& now = state.modes[*index];
            fill(mode, display.device, now.current, now.stretch);
            return true;
        }
        if (number >= display.modes.modes.size()) return false;
        fill(mode, display.device, display.modes.modes[number], false);
        return true;
    });
}

int32_t SimDisplayDevices::change(std::u16string_view device, const DevMode& mode, uint32_t flags) {
    return world_->with([&](SimState& state) {
        const auto index = find_display(state, device);
        if (!index) return disp_change::bad_param;
        const SimDisplay& display = state.machine.displays[*index];
        SimModeState& now = state.modes[*index];

        // Members the request does not flag keep their current values: from 2560 by 1440, 32 bits
        // at 165, a request flagging only a frequency of 120 asks for the same size and depth at
        // 120.
        SimMode wanted = now.current;
        bool stretch = now.stretch;
        const uint32_t fields = get_u32(mode, devmode::fields);
        if (fields & devmode::dm_bits_per_pel) wanted.bits = get_u32(mode, devmode::bits_per_pel);
        if (fields & devmode::dm_pels_width) wanted.width = get_u32(mode, devmode::pels_width);
        if (fields & devmode::dm_pels_height) wanted.height = get_u32(mode, devmode::pels_height);
        if (fields & devmode::dm_display_frequency) wanted.hz = get_u32(mode, devmode::display_frequency);
        if (fields & devmode::dm_display_fixed_output)
            stretch = get_u32(mode, devmode::display_fixed_output) == devmode::dmdfo_stretch;

        const bool test = flags & cds_test;
        const int32_t result = prepared(mode) ? verdict(display.modes, now, wanted, test) : disp_change::bad_param;
        // Tests and refused changes are recorded as well; a call for an unknown device has already
        // returned and leaves no record.
        state.record.add(ModeChange{display.device, mode, flags, result});
        if (result != disp_change::successful || test) return result;
        now.current = wanted;
        now.stretch = stretch;
        // Without this flag the change is only for now, and the stored mode keeps its older value.
        if (flags & cds_update_registry) {
            now.stored = wanted;
            now.stored_stretch = stretch;
        }
        return result;
    });
}
