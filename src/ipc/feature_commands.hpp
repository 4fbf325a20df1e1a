// Dark boost, zoom and the crosshair, each stored whole after its values are brought into
// the ranges the program keeps.
#pragma once
#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

Answer set_dark_boost(AppShell& app, Core& core, DarkBoost boost);
Answer set_zoom(AppShell& app, Core& core, Zoom zoom);
// Also announces the settings with "config-changed", which the crosshair's own page listens
// to, and brings the overlay window up to date on a thread of its own.
Answer set_crosshair(AppShell& app, Core& core, Crosshair crosshair);
