// The commands that reach into the system beyond colours: the programs open on the
// desktop, starting with Windows, and unlocking the full gamma range.
#pragma once
#include "ipc/answer.hpp"
#include "platform/environment.hpp"
#include "platform/process_list.hpp"
#include "platform/system_platform.hpp"
#include "platform/top_level_windows.hpp"
#include "shell/app_shell.hpp"

Answer running_apps_answer(AppShell& app, TopLevelWindows& windows, ProcessList& processes, Environment& environment);
Answer autostart_get(SystemPlatform& system);
Answer autostart_set(SystemPlatform& system, bool on);
Answer gamma_range_unlock_answer(SystemPlatform& system);
