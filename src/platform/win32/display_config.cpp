#include "platform/win32/display_config.hpp"

#include <windows.h>

#include <cstddef>
#include <cstring>

#include "platform/win32/system_library.hpp"

static_assert(QDC_ONLY_ACTIVE_PATHS == qdc_only_active_paths);
static_assert(ERROR_PROC_NOT_FOUND == error_proc_not_found);
static_assert(sizeof(DISPLAYCONFIG_PATH_INFO) == path_info::size);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, sourceInfo.adapterId.LowPart) == path_info::source_adapter_low);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, sourceInfo.adapterId.HighPart) == path_info::source_adapter_high);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, sourceInfo.id) == path_info::source_id);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, targetInfo.adapterId.LowPart) == path_info::target_adapter_low);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, targetInfo.adapterId.HighPart) == path_info::target_adapter_high);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, targetInfo.id) == path_info::target_id);
static_assert(sizeof(DISPLAYCONFIG_MODE_INFO) == mode_info_size);
static_assert(sizeof(DISPLAYCONFIG_DEVICE_INFO_HEADER) == device_info::header_size);
static_assert(offsetof(DISPLAYCONFIG_DEVICE_INFO_HEADER, adapterId) == device_info::adapter_low);
static_assert(offsetof(DISPLAYCONFIG_DEVICE_INFO_HEADER, id) == device_info::id);
static_assert(sizeof(DISPLAYCONFIG_SOURCE_DEVICE_NAME) == device_info::source_name_size);
static_assert(offsetof(DISPLAYCONFIG_SOURCE_DEVICE_NAME, viewGdiDeviceName) == device_info::source_gdi_name);
static_assert(sizeof(DISPLAYCONFIG_TARGET_DEVICE_NAME) == device_info::target_name_size);
static_assert(offsetof(DISPLAYCONFIG_TARGET_DEVICE_NAME, monitorFriendlyDeviceName) ==
              device_info::monitor_friendly_name);
static_assert(DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME == device_info::get_source_name);
static_assert(DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME == device_info::get_target_name);

namespace {
using SetDeviceInfo = LONG(WINAPI*)(DISPLAYCONFIG_DEVICE_INFO_HEADER*);

SetDeviceInfo set_device_info_call() {
    static const SetDeviceInfo call =
        library_function<SetDeviceInfo>(GetModuleHandleW(L"user32.dll"), "DisplayConfigSetDeviceInfo");
    return call;
}

// A packet in memory aligned as Windows expects; the caller's bytes need not be.
struct AlignedPacket {
    explicit AlignedPacket(std::span<const uint8_t> bytes) : words((bytes.size() + 7) / 8) {
        std::memcpy(words.data(), bytes.data(), bytes.size());
    }
    DISPLAYCONFIG_DEVICE_INFO_HEADER* header() {
        return reinterpret_cast<DISPLAYCONFIG_DEVICE_INFO_HEADER*>(words.data());
    }
    std::vector<uint64_t> words;
};
}  // namespace

int32_t Win32DisplayConfig::buffer_sizes(uint32_t& paths, uint32_t& modes) {
    UINT32 path_count = 0, mode_count = 0;
    const LONG result = GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &path_count, &mode_count);
    paths = path_count;
    modes = mode_count;
    return result;
}

int32_t Win32DisplayConfig::query(std::vector<uint8_t>& paths, uint32_t& path_count, std::vector<uint8_t>& modes,
                                  uint32_t& mode_count) {
    std::vector<DISPLAYCONFIG_PATH_INFO> path_records(path_count);
    std::vector<DISPLAYCONFIG_MODE_INFO> mode_records(mode_count);
    UINT32 paths_filled = path_count, modes_filled = mode_count;
    const LONG result = QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &paths_filled, path_records.data(), &modes_filled,
                                           mode_records.data(), nullptr);
    if (result != ERROR_SUCCESS) return result;
    path_count = paths_filled;
    mode_count = modes_filled;
    paths.assign(path_records.size() * sizeof(DISPLAYCONFIG_PATH_INFO), 0);
    if (!path_records.empty()) std::memcpy(paths.data(), path_records.data(), paths.size());
    modes.assign(mode_records.size() * sizeof(DISPLAYCONFIG_MODE_INFO), 0);
    if (!mode_records.empty()) std::memcpy(modes.data(), mode_records.data(), modes.size());
    return result;
}

int32_t Win32DisplayConfig::get_device_info(std::span<uint8_t> packet) {
    AlignedPacket aligned(packet);
    const LONG result = DisplayConfigGetDeviceInfo(aligned.header());
    std::memcpy(packet.data(), aligned.words.data(), packet.size());
    return result;
}

int32_t Win32DisplayConfig::set_device_info(std::span<const uint8_t> packet) {
    const SetDeviceInfo call = set_device_info_call();
    if (!call) return error_proc_not_found;
    AlignedPacket aligned(packet);
    return call(aligned.header());
}
