/*
 * These commands pass the system services the parts of the machine they need and turn the results
 * into answers. Switching autostart and unlocking the gamma range can fail, so they go through
 * answer_of, which passes the error sentence on.
 */
#include "ipc/system_commands.hpp"

#include "base/try.hpp"
#include "programs/own_exe_name.hpp"
#include "system/autostart.hpp"
#include "system/gamma_range.hpp"
#include "system/running_apps.hpp"

namespace {
// A result of the system services as the command's answer.
Answer answer_of(std::expected<bool, std::string> result) { return TRY(std::move(result)); }
}  // namespace

Answer running_apps_answer(AppShell& app, TopLevelWindows& windows, ProcessList& processes, Environment& environment) {
    // Worked out afresh on every call.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The program's own exe name and processes are handed in along with the windows and the
    // process list.
    for (const RunningApp& entry : running_apps(windows, processes, own_exe_name(environment), *app.own_processes()))
        list.push_back({{"exe", entry.exe}, {"title", entry.title}});
    return list;
}

// The value read is the answer directly, with no error to pass on.
Answer autostart_get(SystemPlatform& system) { return read_autostart_value(*system.registry); }

Answer autostart_set(SystemPlatform& system, bool on) {
    return answer_of(set_autostart(*system.registry, *system.registry_writer, *system.environment, on));
}

Answer gamma_range_unlock_answer(SystemPlatform& system) {
    return answer_of(gamma_range_unlock(*system.registry, *system.elevated_runner));
}
