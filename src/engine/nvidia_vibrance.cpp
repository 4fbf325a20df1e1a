/*
 * Sets digital vibrance through the NVIDIA driver and keeps, for each display, the level to go
 * back to. start_nvidia_vibrance loads and initializes the driver and fills an NvidiaState with
 * the usable displays; apply_vibrance then moves them to a percentage or back to their originals.
 * It compares against the remembered level and doesn't read the driver, so a change made elsewhere
 * is noticed only once refresh_vibrance_levels has run. The status and log functions work from the
 * remembered levels too.
 */
#include "engine/nvidia_vibrance.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/concat.hpp"

namespace {
// The driver enumerates at most this many displays for the program.
constexpr uint32_t enumerated_displays = 16;

std::string hex8(uint32_t id) {
    // Eight hex digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(id));
    return text;
}

// Double quotes with backslash escapes, so a name with quotes or line breaks stays one
// readable token in the log.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u{%x}", byte);
                    out += escape;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}
}  // namespace

NvidiaState::NvidiaState(std::shared_ptr<VibranceDriver> driver, std::vector<NvTarget> targets)
    : driver_(std::move(driver)), targets_(std::move(targets)) {}

NvidiaState& NvidiaState::operator=(NvidiaState&& other) noexcept {
    if (this != &other) {
        // The driver held so far must be released before its pointer is overwritten, since
        // afterwards nothing here could reach it.
        release();
        driver_ = std::move(other.driver_);
        targets_ = std::move(other.targets_);
    }
    return *this;
}

NvidiaState::~NvidiaState() { release(); }

void NvidiaState::release() {
    // A moved-from state has a null driver, so its destructor does nothing and the release happens
    // once, in the state that ends up owning the driver.
    if (driver_) driver_->release();
    driver_.reset();
}

std::string driver_missing_text(const DriverMissing& missing) {
    switch (missing.what) {
        case DriverMissing::What::library: return "No NVIDIA driver found (nvapi64.dll).";
        case DriverMissing::What::query_interface: return "nvapi64.dll has no nvapi_QueryInterface.";
        case DriverMissing::What::function:
            return concat("NVIDIA driver is missing function 0x", hex8(missing.function_id), ".");
    }
    return {};
}

std::expected<NvidiaState, std::string> start_nvidia_vibrance(std::shared_ptr<VibranceDriver> driver) {
    if (auto loaded = driver->load(); !loaded) return std::unexpected(driver_missing_text(loaded.error()));
    // From here on the state owns the loaded library, so every failure below releases it.
    NvidiaState state(driver, {});
    if (const NvStatus status = driver->initialize(); status != 0)
        return std::unexpected(concat("NVIDIA driver didn't start (nvapi status ", status, ")."));

    for (uint32_t index = 0; index < enumerated_displays; ++index) {
        const auto handle = driver->display_handle(index);
        // The first index without a handle ends the listing, while a display whose vibrance can't
        // be read is only skipped.
        if (!handle) break;
        const auto info = driver->vibrance(*handle);
        // Skipping an empty range keeps max above min in each target listed here.
        if (!info || info->max <= info->min) continue;
        std::string name = driver->display_name(*handle).value_or(concat("NVIDIA display ", index + 1));
        state.targets().push_back({std::move(name), *handle, info->min, info->max, info->current,
                                   info->current});
    }
    if (state.targets().empty())
        return std::unexpected(std::string("No NVIDIA-driven display supports Digital Vibrance."));
    return state;
}

// With a range of 0 to 63, 75 percent is a share of 0.5, so 31.5 steps, rounded to level 32. An
// empty range gives min.
uint32_t vibrance_level(const NvTarget& target, uint8_t percent) {
    const double share = (double(std::clamp<uint8_t>(percent, 50, 100)) - 50.0) / 50.0;
    const uint32_t range = target.max > target.min ? target.max - target.min : 0;
    const double steps = std::clamp(std::round(double(range) * share), 0.0, 4294967295.0);
    return target.min + static_cast<uint32_t>(steps);
}

// Level 32 in a range of 0 to 63 gives 75.4, rounded to 75. The early return for an empty range
// avoids a division by zero.
uint8_t vibrance_percent(uint32_t level, uint32_t min, uint32_t max) {
    if (max <= min) return 50;
    const double percent = double(std::clamp(level, min, max) - min) * 50.0 / double(max - min) + 50.0;
    return static_cast<uint8_t>(std::clamp(std::round(percent), 0.0, 255.0));
}

void refresh_vibrance_levels(NvidiaState& state) {
    for (NvTarget& target : state.targets()) {
        const auto info = state.driver().vibrance(target.handle);
        // A level that differs from the remembered one was set outside apply_vibrance. Taking it
        // as current as well makes the next apply_vibrance compare with what the driver really
        // has. A failed read leaves the target as it was.
        if (info && info->current != target.current) {
            target.original = info->current;
            target.current = info->current;
        }
    }
}

std::optional<std::string> apply_vibrance(NvidiaState& state, bool on, uint8_t percent) {
    std::optional<std::string> failure;
    for (NvTarget& target : state.targets()) {
        const uint32_t wanted = on ? vibrance_level(target, percent) : target.original;
        if (wanted == target.current) continue;
        const NvStatus status = state.driver().set_vibrance(target.handle, wanted);
        if (status == 0)
            target.current = wanted;
        else
            failure = concat("Couldn't set vibrance on ", target.name, " (nvapi status ", status, ").");
    }
    return failure;
}

std::vector<NvDisplay> vibrance_status_list(const std::vector<NvTarget>& targets) {
    std::vector<NvDisplay> list;
    for (const NvTarget& target : targets) {
        list.push_back({target.name, vibrance_percent(target.original, target.min, target.max),
                        vibrance_percent(target.current, target.min, target.max)});
    }
    return list;
}

std::string fmt_nv_display(const NvDisplay& display) {
    // Widening to unsigned keeps the uint8_t percentages from being taken for characters.
    return concat("NvDisplay { name: ", quoted(display.name), ", original_pct: ",
                  unsigned{display.original_pct}, ", current_pct: ", unsigned{display.current_pct}, " }");
}

std::string fmt_nv_displays(const std::vector<NvDisplay>& displays) {
    std::string out = "[";
    for (std::size_t i = 0; i < displays.size(); ++i) {
        if (i > 0) out += ", ";
        out += fmt_nv_display(displays[i]);
    }
    return out + "]";
}
