#include "ipc/system_commands.hpp"

#include "ipc/machine_parts.hpp"
#include "programs/own_exe_name.hpp"
#include "system/autostart.hpp"
#include "system/gamma_range.hpp"
#include "system/running_apps.hpp"

namespace {
// A result of the system services as the command's answer.
Answer answer_of(std::expected<bool, std::string> result) {
    if (!result) return string_to_invoke_error(std::move(result.error()));
    return *result;
}
}  // namespace

Answer running_apps_answer(AppShell& app) {
    const auto windows = command_windows(app.state(), "running_apps");
    if (!windows) return string_to_invoke_error(windows.error());
    const auto processes = command_processes(app.state(), "running_apps");
    if (!processes) return string_to_invoke_error(processes.error());
    // Worked out afresh on every call.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RunningApp& entry : running_apps(**windows, **processes, own_exe_name(), *app.own_processes()))
        list.push_back({{"exe", entry.exe}, {"title", entry.title}});
    return list;
}

Answer autostart_get(AppShell& app) {
    // Only a simulated machine whose world file is wrong has no registry.
    const auto registry = command_registry(app.state());
    if (!registry) return string_to_invoke_error(registry.error());
    return read_autostart_value(**registry);
}

Answer autostart_set(AppShell& app, bool on) {
    const auto registry = command_registry(app.state());
    if (!registry) return string_to_invoke_error(registry.error());
    const auto writer = command_registry_writer(app.state());
    if (!writer) return string_to_invoke_error(writer.error());
    return answer_of(set_autostart(**registry, **writer, on));
}

Answer gamma_range_unlock_answer(AppShell& app) {
    const auto registry = command_registry(app.state());
    if (!registry) return string_to_invoke_error(registry.error());
    const auto runner = command_elevated_runner(app.state());
    if (!runner) return string_to_invoke_error(runner.error());
    return answer_of(gamma_range_unlock(**registry, **runner));
}
