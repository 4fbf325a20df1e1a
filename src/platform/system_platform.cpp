#include "platform/system_platform.hpp"

namespace {
std::expected<std::shared_ptr<WindowsDisk>, std::string> shared_windows_disk() {
    auto disk = make_windows_disk();
    if (!disk) return std::unexpected(disk.error());
    return std::make_shared<WindowsDisk>(std::move(*disk));
}
}  // namespace

std::expected<SystemPlatform, std::string> make_system_platform() {
    auto registry = make_registry();
    if (!registry) return std::unexpected(registry.error());
    return SystemPlatform{
        .registry = *registry,
        .registry_writer = make_registry_writer(*registry),
        .elevated_runner = make_elevated_runner(*registry),
        .windows_disk = shared_windows_disk(),
        .address_probe = make_address_probe(),
    };
}
