// The NVIDIA driver's digital vibrance, one display at a time.
//
// The driver's interface library is loaded at run time and asked for each of its functions
// by interface id; `load` does all of that and says what was missing. The other calls are
// meant for the time between a successful `load` and `release`; outside it they answer
// `vibrance_driver_not_loaded` (or none) and never reach a driver.
#pragma once
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

using NvStatus = int32_t;                // the driver's status of a call: 0 is success
using NvDisplayHandle = std::uintptr_t;  // the driver's handle of a display; never 0

inline constexpr NvStatus vibrance_driver_not_loaded = -1;

struct VibranceInfo {
    uint32_t current = 0;
    uint32_t min = 0;
    uint32_t max = 0;
    friend bool operator==(const VibranceInfo&, const VibranceInfo&) = default;
};

// The driver's interface ids of the functions the program uses.
namespace nvapi_id {
inline constexpr uint32_t initialize = 0x0150E828;
inline constexpr uint32_t enum_display_handle = 0x9ABDD40D;
inline constexpr uint32_t display_name = 0x22A78B05;
inline constexpr uint32_t get_vibrance = 0x4085DE45;
inline constexpr uint32_t set_vibrance = 0x172409B4;
}  // namespace nvapi_id

struct DriverFunction {
    uint32_t id;
    bool required;  // the name is the one function the program can do without
};
// In the order the library is asked for them: the first required one missing is reported.
inline constexpr std::array<DriverFunction, 5> driver_functions{{
    {nvapi_id::initialize, true},
    {nvapi_id::enum_display_handle, true},
    {nvapi_id::display_name, false},
    {nvapi_id::get_vibrance, true},
    {nvapi_id::set_vibrance, true},
}};

// Why the driver cannot be used.
struct DriverMissing {
    enum class What {
        library,          // no driver library on the machine
        query_interface,  // the library has no entry point to ask for functions
        function,         // a required function is missing: `function_id`
    };
    What what = What::library;
    uint32_t function_id = 0;
    friend bool operator==(const DriverMissing&, const DriverMissing&) = default;
};

class VibranceDriver {
public:
    virtual ~VibranceDriver() = default;
    // Loads the library and finds its functions; on failure nothing stays loaded.
    virtual std::expected<void, DriverMissing> load() = 0;
    // Starts the driver's interface: its status.
    virtual NvStatus initialize() = 0;
    // The display at `index` of the driver's enumeration; none once the driver answers a
    // status other than 0 or a null handle (the end of its list).
    virtual std::optional<NvDisplayHandle> display_handle(uint32_t index) = 0;
    // The driver's name for the display, in UTF-8 (ill-formed bytes replaced); none when the
    // driver has no name function or it failed.
    virtual std::optional<std::string> display_name(NvDisplayHandle) = 0;
    // The display's vibrance level and the range the driver accepts, or the driver's status.
    virtual std::expected<VibranceInfo, NvStatus> vibrance(NvDisplayHandle) = 0;
    virtual NvStatus set_vibrance(NvDisplayHandle, uint32_t level) = 0;
    // Frees the library; calling it again, or without a load, does nothing.
    virtual void release() = 0;
};
