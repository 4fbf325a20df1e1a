// The displays: their list and modes, HDR, and a mode change on a 15-second trial.
#pragma once
#include <cstdint>
#include <string>

#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "settings/display_setting_json.hpp"
#include "shell/app_shell.hpp"

// Without the shared state: an empty list until start-up has registered the displays.
Answer display_list(AppShell& app);
Answer display_set_hdr(AppShell& app, Core& core, std::string device, bool on);
Answer display_try(AppShell& app, Core& core, std::string device, Setting setting);
Answer display_keep(AppShell& app, Core& core, uint64_t token);
Answer display_revert(AppShell& app, Core& core, uint64_t token);
