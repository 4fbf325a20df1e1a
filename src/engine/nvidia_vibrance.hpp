// NVIDIA digital vibrance: the displays the driver can tune, a look's vibrance percentage
// mapped onto each display's own level range, and the levels put back when the look no
// longer asks for vibrance. Only the colour-apply thread calls any of it.
#pragma once
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_status.hpp"
#include "platform/vibrance_driver.hpp"

struct NvTarget {
    std::string name;
    NvDisplayHandle handle = 0;
    uint32_t min = 0;
    uint32_t max = 0;       // always above min
    uint32_t original = 0;  // what to put back: the level found, or one the user set since
    uint32_t current = 0;   // the level last set or read
};

// The started driver and its displays. The driver's library is released when this goes.
class NvidiaState {
public:
    NvidiaState(std::shared_ptr<VibranceDriver> driver, std::vector<NvTarget> targets);
    NvidiaState(NvidiaState&& other) noexcept = default;
    NvidiaState& operator=(NvidiaState&& other) noexcept;
    ~NvidiaState();

    VibranceDriver& driver() { return *driver_; }
    std::vector<NvTarget>& targets() { return targets_; }
    const std::vector<NvTarget>& targets() const { return targets_; }

private:
    void release();

    std::shared_ptr<VibranceDriver> driver_;
    std::vector<NvTarget> targets_;
};

// Loads and starts the driver and lists the displays that support vibrance (of the first 16
// it enumerates); the failure is the sentence for the status.
std::expected<NvidiaState, std::string> start_nvidia_vibrance(std::shared_ptr<VibranceDriver> driver);

// The sentence for a driver library that is missing or lacks what the program needs.
std::string driver_missing_text(const DriverMissing& missing);

// 50 percent is the display's min, 100 its max; percentages outside 50..100 count as those.
uint32_t vibrance_level(const NvTarget& target, uint8_t percent);
// A level as a percentage of the display's range, the inverse of vibrance_level.
uint8_t vibrance_percent(uint32_t level, uint32_t min, uint32_t max);

// Adopts a level the user changed in the driver meanwhile as the one to put back.
void refresh_vibrance_levels(NvidiaState& state);

// `percent` on every display when `on`, else each display's original level; a display
// already at its level is not called. None, or the sentence of the last display that refused.
std::optional<std::string> apply_vibrance(NvidiaState& state, bool on, uint8_t percent);

std::vector<NvDisplay> vibrance_status_list(const std::vector<NvTarget>& targets);

// Debug text: NvDisplay { name: "...", original_pct: 50, current_pct: 75 }
std::string fmt_nv_display(const NvDisplay& display);
// The whole list in square brackets, as the log shows it at start.
std::string fmt_nv_displays(const std::vector<NvDisplay>& displays);
