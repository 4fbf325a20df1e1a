/*
 * Changes a mode in two calls with one and the same record: a test, then the real change if the
 * test succeeded. The record starts from the one just read, and the first failure ends the work
 * with its sentence.
 */
#include "displays/display_change.hpp"

#include "base/concat.hpp"
#include "base/try.hpp"
#include "base/utf16.hpp"
#include "displays/current_setting.hpp"

namespace {
constexpr uint32_t changed_fields = devmode::dm_pels_width | devmode::dm_pels_height |
                                    devmode::dm_display_frequency | devmode::dm_display_fixed_output;
// Pins the mask: width 0x80000, height 0x100000, refresh rate 0x400000 and fixed output
// 0x20000000.
static_assert(changed_fields == 0x20580000);
}  // namespace

// A wanted restart gets a sentence too, because the caller takes only `successful` as done.
std::string display_change_message(int32_t code) {
    switch (code) {
        case disp_change::bad_mode: return "The display doesn't support that mode.";
        case disp_change::failed: return "The display driver refused that mode.";
        case disp_change::restart: return "Windows wants a restart for that mode.";
        default: return concat("Windows couldn't change the display (code ", code, ").");
    }
}

DevMode changed_record(DevMode record, const Setting& setting) {
    put_u32(record, devmode::pels_width, setting.mode.width);
    put_u32(record, devmode::pels_height, setting.mode.height);
    put_u32(record, devmode::display_frequency, setting.mode.hz);
    // Written in both cases: otherwise a stretch found in the current record would carry over into
    // a setting without one.
    put_u32(record, devmode::display_fixed_output, setting.stretch ? devmode::dmdfo_stretch : devmode::dmdfo_default);
    // Replaced, not added to: the other members keep what Windows read but are not asked for.
    put_u32(record, devmode::fields, changed_fields);
    return record;
}

std::expected<void, std::string> apply_display_setting(DisplayDevices& devices, std::string_view device,
                                                       const Setting& setting, uint32_t flags) {
    const std::u16string wide = to_wide_nul(device);
    const auto current = TRY(read_current_setting(devices, device));
    const DevMode record = changed_record(current.record, setting);
    if (const int32_t tested = devices.change(wide, record, cds_test); tested != disp_change::successful)
        return std::unexpected(display_change_message(tested));
    // A passed test doesn't promise the change itself, so this result is checked as well.
    if (const int32_t changed = devices.change(wide, record, flags); changed != disp_change::successful)
        return std::unexpected(display_change_message(changed));
    return {};
}
