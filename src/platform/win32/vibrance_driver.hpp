// The NVIDIA driver's digital vibrance through its interface library nvapi64.dll, which the
// driver installs and the program loads when it starts vibrance.
#pragma once
#include <span>

#include "platform/vibrance_driver.hpp"
#include "platform/win32/handle.hpp"

class Win32VibranceDriver : public VibranceDriver {
public:
    std::expected<void, DriverMissing> load() override;
    NvStatus initialize() override;
    std::optional<NvDisplayHandle> display_handle(uint32_t index) override;
    std::optional<std::string> display_name(NvDisplayHandle) override;
    std::expected<VibranceInfo, NvStatus> vibrance(NvDisplayHandle) override;
    NvStatus set_vibrance(NvDisplayHandle, uint32_t level) override;
    void release() override;

private:
    // The driver's vibrance record: structure size and version, then the levels.
    struct VibranceRecord {
        uint32_t version;
        uint32_t current;
        uint32_t min;
        uint32_t max;
    };
    static_assert(sizeof(VibranceRecord) == 16);

    // Empty, and the functions null, while not loaded.
    OwnedLibrary library_;
    NvStatus (*initialize_)() = nullptr;
    NvStatus (*enum_display_handle_)(uint32_t index, void** handle) = nullptr;
    NvStatus (*display_name_)(void* handle, char name[64]) = nullptr;
    NvStatus (*get_vibrance_)(void* handle, uint32_t output, VibranceRecord* record) = nullptr;
    NvStatus (*set_vibrance_)(void* handle, uint32_t output, uint32_t level) = nullptr;
};

// A name the driver wrote into its 64-byte buffer: the bytes up to the first zero byte (all
// 64 when there is none), ill-formed UTF-8 replaced.
std::string driver_name(std::span<const char, 64> buffer);
