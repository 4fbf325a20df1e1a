// The simple top-level settings: colours on or off, switching by game, the default look,
// the hotkeys, the front end's preferences and the one-time tray hint; and whether Windows
// allows the full gamma range.
#pragma once
#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

Answer set_enabled(AppShell& app, Core& core, bool on);
Answer set_auto_switch(AppShell& app, Core& core, bool on);
Answer set_default_look(AppShell& app, Core& core, Look look);
Answer set_hotkeys(AppShell& app, Core& core, Hotkeys hotkeys);
Answer set_ui(AppShell& app, Core& core, UiPrefs ui);
Answer tray_hint_done(AppShell& app, Core& core);
Answer gamma_range_get(AppShell& app);
