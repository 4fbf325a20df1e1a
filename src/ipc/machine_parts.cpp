#include "ipc/machine_parts.hpp"

#include "platform/process_environment.hpp"

std::expected<std::shared_ptr<Registry>, std::string> command_registry(StateStore& state) {
    if (auto registered = state.try_get<Registry>()) return registered;
    auto made = make_registry();
    if (!made) return std::unexpected(made.error());
    // Another thread may have registered one meanwhile; the first one stays.
    state.manage(std::move(*made));
    return state.try_get<Registry>();
}

std::shared_ptr<Environment> command_environment(StateStore& state) {
    if (auto registered = state.try_get<Environment>()) return registered;
    state.manage(make_environment());
    return state.try_get<Environment>();
}

std::expected<std::shared_ptr<WindowsDisk>, std::string> command_windows_disk(StateStore& state) {
    if (auto registered = state.try_get<WindowsDisk>()) return registered;
    auto made = make_windows_disk();
    if (!made) return std::unexpected(made.error());
    state.manage(std::make_shared<WindowsDisk>(std::move(*made)));
    return state.try_get<WindowsDisk>();
}
