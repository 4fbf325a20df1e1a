#include "system/running_apps.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "base/text.hpp"
#include "base/utf16.hpp"
#include "programs/process_names.hpp"

namespace {

// Windows' own shell and system hosts, never offered as a game.
constexpr std::array<std::string_view, 7> skip_list{
    "explorer.exe",      "applicationframehost.exe",    "textinputhost.exe", "shellexperiencehost.exe",
    "searchhost.exe",    "startmenuexperiencehost.exe", "systemsettings.exe",
};

struct CollectedWindow {
    uint32_t pid = 0;
    std::string title;
};

// Minimised, cloaked and tool windows count like any other visible, unowned, titled one.
std::vector<CollectedWindow> collect_windows(TopLevelWindows& windows) {
    std::vector<CollectedWindow> collected;
    for (const WindowHandle window : windows.enumerate()) {
        if (!windows.visible(window)) continue;
        if (windows.owner(window) != 0) continue;
        const int length = windows.title_length(window);
        if (length <= 0) continue;
        const std::u16string title = windows.title(window, length + 1);
        collected.push_back({windows.process_id(window), from_wide(title)});
    }
    return collected;
}

}  // namespace

std::vector<RunningApp> running_apps(TopLevelWindows& windows, ProcessList& processes, const std::string& own_exe,
                                     const OwnProcesses& own) {
    const auto collected = collect_windows(windows);
    const ProcessMap names = process_exe_map(processes);
    std::map<std::string, RunningApp> apps;  // std::string orders by bytes, as unsigned chars
    for (const auto& [pid, title] : collected) {
        // The main window's browser: a user's own browser of the same exe is still listed.
        if (own.contains(pid)) continue;
        std::string exe;
        if (const auto found = names.find(pid); found != names.end()) {
            exe = found->second;
        } else {
            auto named = exe_name_of_pid(processes, pid);
            if (!named) continue;
            exe = std::move(*named);
        }
        if (exe == own_exe) continue;
        if (std::ranges::find(skip_list, exe) != skip_list.end()) continue;
        if (trim_white_space(title).empty()) continue;
        apps.try_emplace(exe, RunningApp{exe, title});
    }
    std::vector<RunningApp> list;
    for (auto& [exe, app] : apps) list.push_back(std::move(app));
    return list;
}
