// The frame every command runs in: find `Core` or the system's parts when the command needs
// them, decode the named arguments in order, run the body, answer once. Whatever fails
// before the body answers for itself and leaves everything as it was.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "base/try.hpp"
#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "ipc/command_args.hpp"
#include "platform/system_platform.hpp"
#include "shell/app_shell.hpp"

struct Command {
    std::string_view name;
    std::function<Answer(AppShell&, const InvokeRequest&)> run;
    // In place of `run`, for a command that answers later from work of its own: it takes the
    // whole call, reply included, before any argument is read or `Core` is looked up.
    std::function<void(AppShell&, InvokeRequest&)> hand_over = {};
};

// A command whose body needs the shared state: before `Core` is registered it answers the
// missing-state sentence, and decodes nothing.
template <class... Args>
Command core_command(std::string_view name, std::array<std::string_view, sizeof...(Args)> keys,
                     Answer (*body)(AppShell&, Core&, Args...)) {
    return {name, [keys, body](AppShell& app, const InvokeRequest& call) -> Answer {
                // Held for the whole call.
                const auto core = TRY(app.state().require<Core>("core", call.command));
                return with_args<Args...>(call, keys, [&](Args... args) { return body(app, *core, std::move(args)...); });
            }};
}

// A command whose body needs the system services' parts of the machine: before they are
// registered it answers the missing-state sentence, and decodes nothing.
template <class... Args>
Command system_command(std::string_view name, std::array<std::string_view, sizeof...(Args)> keys,
                       Answer (*body)(SystemPlatform&, Args...)) {
    return {name, [keys, body](AppShell& app, const InvokeRequest& call) -> Answer {
                const auto system = TRY(app.state().require<SystemPlatform>("system", call.command));
                return with_args<Args...>(call, keys, [&](Args... args) { return body(*system, std::move(args)...); });
            }};
}

// A command that answers later: the dispatcher hands it the call and returns at once.
inline Command later_command(std::string_view name, void (*entry)(AppShell&, InvokeRequest&)) {
    return {name, {}, entry};
}

// A command that works without the shared state.
template <class... Args>
Command app_command(std::string_view name, std::array<std::string_view, sizeof...(Args)> keys,
                    Answer (*body)(AppShell&, Args...)) {
    return {name, [keys, body](AppShell& app, const InvokeRequest& call) {
                return with_args<Args...>(call, keys, [&](Args... args) { return body(app, std::move(args)...); });
            }};
}
