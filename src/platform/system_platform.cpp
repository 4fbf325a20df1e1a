#include "platform/system_platform.hpp"

#include "base/try.hpp"

namespace {
std::expected<std::shared_ptr<WindowsDisk>, std::string> shared_windows_disk() {
    auto disk = TRY(make_windows_disk());
    return std::make_shared<WindowsDisk>(std::move(disk));
}
}  // namespace

std::expected<SystemPlatform, std::string> make_system_platform(std::shared_ptr<Environment> environment) {
    const auto registry = TRY(make_registry());
    return SystemPlatform{
        .registry = registry,
        .registry_writer = make_registry_writer(registry),
        .elevated_runner = make_elevated_runner(registry),
        .windows_disk = shared_windows_disk(),
        .address_probe = make_address_probe(),
        .phone_ports = make_phone_ports(),
        .environment = std::move(environment),
        .random_source = make_random_source(),
    };
}
