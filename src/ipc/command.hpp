// A command and how it runs: find `Core` or the machine's parts when the command needs them,
// decode the named arguments in order, run the body, answer once. Whatever fails before the
// body answers for itself and leaves everything as it was.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "base/try.hpp"
#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "ipc/command_args.hpp"
#include "platform/environment.hpp"
#include "platform/process_list.hpp"
#include "platform/system_platform.hpp"
#include "platform/top_level_windows.hpp"
#include "shell/app_shell.hpp"

struct Command {
    std::string_view name;
    std::function<Answer(AppShell&, const InvokeRequest&)> run;
    // In place of `run`, for a command that answers later from work of its own: it takes the
    // whole call, reply included, before any argument is read or `Core` is looked up.
    std::function<void(AppShell&, InvokeRequest&)> hand_over = {};
};

// The field under which start-up registers each part that a command may need, as the
// missing-state sentence names it.
constexpr std::string_view part_field(std::type_identity<Core>) { return "core"; }
constexpr std::string_view part_field(std::type_identity<SystemPlatform>) { return "system"; }
constexpr std::string_view part_field(std::type_identity<TopLevelWindows>) { return "windows"; }
constexpr std::string_view part_field(std::type_identity<ProcessList>) { return "processes"; }
constexpr std::string_view part_field(std::type_identity<Environment>) { return "environment"; }

// The part as start-up registered it, held for as long as the result is kept, or the
// missing-state sentence for `command`.
template <class Part>
std::expected<std::shared_ptr<Part>, std::string> find_part(AppShell& app, std::string_view command) {
    return app.state().require<Part>(part_field(std::type_identity<Part>{}), command);
}

// Runs `body` with each of the parts, found in the order given and held for the whole call;
// the first one missing answers the missing-state sentence instead.
template <class... Parts> struct WithParts;
template <> struct WithParts<> {
    template <class Body> static Answer run(AppShell&, std::string_view, Body&& body) { return body(); }
};
template <class First, class... Rest> struct WithParts<First, Rest...> {
    template <class Body> static Answer run(AppShell& app, std::string_view command, Body&& body) {
        const auto first = TRY(find_part<First>(app, command));
        return WithParts<Rest...>::run(app, command, [&](Rest&... rest) { return body(*first, rest...); });
    }
};

// A command whose body needs the shared state: before `Core` is registered it answers the
// missing-state sentence, and decodes nothing.
template <class... Args>
Command core_command(std::string_view name, std::array<std::string_view, sizeof...(Args)> keys,
                     Answer (*body)(AppShell&, Core&, Args...)) {
    return {name, [keys, body](AppShell& app, const InvokeRequest& call) -> Answer {
                // Held for the whole call.
                const auto core = TRY(find_part<Core>(app, call.command));
                return with_args<Args...>(call, keys, [&](Args... args) { return body(app, *core, std::move(args)...); });
            }};
}

// A command whose body needs the system services' parts of the machine: before they are
// registered it answers the missing-state sentence, and decodes nothing.
template <class... Args>
Command system_command(std::string_view name, std::array<std::string_view, sizeof...(Args)> keys,
                       Answer (*body)(SystemPlatform&, Args...)) {
    return {name, [keys, body](AppShell& app, const InvokeRequest& call) -> Answer {
                const auto system = TRY(find_part<SystemPlatform>(app, call.command));
                return with_args<Args...>(call, keys, [&](Args... args) { return body(*system, std::move(args)...); });
            }};
}

// A command without arguments whose body needs several parts (Core, the system's, the
// desktop's): before each is registered it answers the missing-state sentence of the first
// one missing, in the order the body names them.
template <class... Parts>
Command parts_command(std::string_view name, Answer (*body)(AppShell&, Parts&...)) {
    return {name, [body](AppShell& app, const InvokeRequest& call) {
                return WithParts<Parts...>::run(app, call.command, [&](Parts&... parts) { return body(app, parts...); });
            }};
}

// A command that answers later from work of its own on the system's parts: the dispatcher
// hands it the call with the parts, which the work keeps for as long as it runs, and returns
// at once. Before the parts are registered it answers the missing-state sentence.
inline Command later_command(std::string_view name,
                             void (*entry)(AppShell&, std::shared_ptr<SystemPlatform>, InvokeRequest&)) {
    return {name, {}, [entry](AppShell& app, InvokeRequest& call) {
                auto system = find_part<SystemPlatform>(app, call.command);
                if (!system) return std::move(call.responder).reject(std::move(system.error()));
                entry(app, std::move(*system), call);
            }};
}

// A command that works without the shared state.
template <class... Args>
Command app_command(std::string_view name, std::array<std::string_view, sizeof...(Args)> keys,
                    Answer (*body)(AppShell&, Args...)) {
    return {name, [keys, body](AppShell& app, const InvokeRequest& call) {
                return with_args<Args...>(call, keys, [&](Args... args) { return body(app, std::move(args)...); });
            }};
}
