/*
 * Simulates the display driver's library on the shared world state. load checks the machine and
 * sets driver_loaded, the flag the other calls test before they look at the driver, and release
 * clears it. Displays are reached through handles from display_handle, which target turns back
 * into an index for both the displays and the vibrance levels.
 */
#include "platform/sim/vibrance_driver.hpp"

#include <algorithm>

namespace {
bool has(const SimNvidia& driver, uint32_t id) {
    return std::ranges::find(driver.missing_functions, id) == driver.missing_functions.end();
}

// The display behind a handle, while the library is loaded.
std::optional<std::size_t> target(const SimState& state, NvDisplayHandle handle) {
    // The loaded flag is tested first because load sets it only after finding a driver, and the
    // size is read through that driver. Handles are indexes plus one: with two displays 1 and 2
    // are good, while 0 and 3 give nullopt.
    if (!state.driver_loaded || handle == 0 || handle > state.machine.nvidia->displays.size())
        return std::nullopt;
    return handle - 1;
}
}  // namespace

std::expected<void, DriverMissing> SimVibranceDriver::load() {
    return world_->with([](SimState& state) -> std::expected<void, DriverMissing> {
        if (!state.machine.nvidia) return std::unexpected(DriverMissing{DriverMissing::What::library});
        const SimNvidia& driver = *state.machine.nvidia;
        if (!driver.query_interface)
            return std::unexpected(DriverMissing{DriverMissing::What::query_interface});
        // The first required function that is missing is reported with its id. A missing optional
        // one does not stop loading.
        for (const auto& function : driver_functions)
            if (function.required && !has(driver, function.id))
                return std::unexpected(DriverMissing{DriverMissing::What::function, function.id});
        state.driver_loaded = true;
        return {};
    });
}

NvStatus SimVibranceDriver::initialize() {
    return world_->with([](SimState& state) {
        return state.driver_loaded ? state.machine.nvidia->init_status : vibrance_driver_not_loaded;
    });
}

std::optional<NvDisplayHandle> SimVibranceDriver::display_handle(uint32_t index) {
    return world_->with([&](SimState& state) -> std::optional<NvDisplayHandle> {
        if (!state.driver_loaded || index >= state.machine.nvidia->displays.size()) return std::nullopt;
        // Widened before adding one, and kept above 0 because target takes 0 as no display.
        return NvDisplayHandle{index} + 1;
    });
}

std::optional<std::string> SimVibranceDriver::display_name(NvDisplayHandle handle) {
    return world_->with([&](SimState& state) -> std::optional<std::string> {
        const auto index = target(state, handle);
        // This function can be missing even after a successful load, so it is looked up on each
        // call.
        if (!index || !has(*state.machine.nvidia, nvapi_id::display_name)) return std::nullopt;
        return state.machine.nvidia->displays[*index].name;
    });
}

std::expected<VibranceInfo, NvStatus> SimVibranceDriver::vibrance(NvDisplayHandle handle) {
    return world_->with([&](SimState& state) -> std::expected<VibranceInfo, NvStatus> {
        const auto index = target(state, handle);
        if (!index) return std::unexpected(vibrance_driver_not_loaded);
        const SimNvDisplay& display = state.machine.nvidia->displays[*index];
        // A read status set for the display stands in for a level, and the stored level is left
        // alone.
        if (display.read_status != 0) return std::unexpected(display.read_status);
        return VibranceInfo{state.vibrance[*index], display.min, display.max};
    });
}

NvStatus SimVibranceDriver::set_vibrance(NvDisplayHandle handle, uint32_t level) {
    return world_->with([&](SimState& state) {
        const auto index = target(state, handle);
        if (!index) return vibrance_driver_not_loaded;
        const SimNvDisplay& display = state.machine.nvidia->displays[*index];
        NvStatus status = display.set_status;
        // Both limits are allowed values. A failure set for the display wins over the range check,
        // so its own status is what the caller gets.
        if (status == 0 && (level < display.min || level > display.max))
            status = sim_level_out_of_range;
        // Refused writes are recorded too, with false as the last member, but a bad handle returns
        // before this point and leaves no record.
        state.record.add(VibranceWrite{*index, level, status == 0});
        if (status == 0) state.vibrance[*index] = level;
        return status;
    });
}

void SimVibranceDriver::release() {
    // Handles stop working until the next load, while the levels set so far stay in the state.
    world_->with([](SimState& state) { state.driver_loaded = false; });
}
