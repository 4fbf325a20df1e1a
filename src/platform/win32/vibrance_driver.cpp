#include "platform/win32/vibrance_driver.hpp"

#include <algorithm>

#include "base/utf16.hpp"
#include "platform/win32/system_library.hpp"

namespace {
// Structure size 16, version 1.
constexpr uint32_t vibrance_record_version = 0x10010;
// The driver's output id for "the display as a whole".
constexpr uint32_t whole_display = 0;

void* handle_of(NvDisplayHandle handle) { return reinterpret_cast<void*>(handle); }
}  // namespace

std::string driver_name(std::span<const char, 64> buffer) {
    const auto end = std::ranges::find(buffer, '\0');
    const std::u16string units =
        to_wide_nul(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.begin())));
    return from_wide(std::u16string_view(units).substr(0, units.size() - 1));
}

std::expected<void, DriverMissing> Win32VibranceDriver::load() {
    auto library = load_system_library(L"nvapi64.dll");
    if (!library) return std::unexpected(DriverMissing{DriverMissing::What::library});
    const auto query = library_function<void* (*)(uint32_t)>(*library, "nvapi_QueryInterface");
    if (!query) return std::unexpected(DriverMissing{DriverMissing::What::query_interface});

    std::array<void*, driver_functions.size()> found{};
    for (std::size_t i = 0; i < driver_functions.size(); ++i) {
        found[i] = query(driver_functions[i].id);
        if (!found[i] && driver_functions[i].required)
            return std::unexpected(DriverMissing{DriverMissing::What::function, driver_functions[i].id});
    }
    auto take = [&](auto& function, uint32_t id) {
        const auto at = std::ranges::find(driver_functions, id, &DriverFunction::id);
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            found[static_cast<std::size_t>(at - driver_functions.begin())]);
    };
    take(initialize_, nvapi_id::initialize);
    take(enum_display_handle_, nvapi_id::enum_display_handle);
    take(display_name_, nvapi_id::display_name);
    take(get_vibrance_, nvapi_id::get_vibrance);
    take(set_vibrance_, nvapi_id::set_vibrance);
    library_ = std::move(*library);
    return {};
}

NvStatus Win32VibranceDriver::initialize() {
    return initialize_ ? initialize_() : vibrance_driver_not_loaded;
}

std::optional<NvDisplayHandle> Win32VibranceDriver::display_handle(uint32_t index) {
    void* handle = nullptr;
    if (!enum_display_handle_ || enum_display_handle_(index, &handle) != 0 || !handle)
        return std::nullopt;
    return reinterpret_cast<NvDisplayHandle>(handle);
}

std::optional<std::string> Win32VibranceDriver::display_name(NvDisplayHandle handle) {
    char buffer[64] = {};
    if (!display_name_ || display_name_(handle_of(handle), buffer) != 0) return std::nullopt;
    return driver_name(buffer);
}

std::expected<VibranceInfo, NvStatus> Win32VibranceDriver::vibrance(NvDisplayHandle handle) {
    if (!get_vibrance_) return std::unexpected(vibrance_driver_not_loaded);
    VibranceRecord record{vibrance_record_version, 0, 0, 0};
    if (const NvStatus status = get_vibrance_(handle_of(handle), whole_display, &record); status != 0)
        return std::unexpected(status);
    return VibranceInfo{record.current, record.min, record.max};
}

NvStatus Win32VibranceDriver::set_vibrance(NvDisplayHandle handle, uint32_t level) {
    if (!set_vibrance_) return vibrance_driver_not_loaded;
    return set_vibrance_(handle_of(handle), whole_display, level);
}

void Win32VibranceDriver::release() {
    initialize_ = nullptr;
    enum_display_handle_ = nullptr;
    display_name_ = nullptr;
    get_vibrance_ = nullptr;
    set_vibrance_ = nullptr;
    library_ = OwnedLibrary();
}
