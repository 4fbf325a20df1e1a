// The live state that the front end drives while the user edits a look: the look being
// previewed and the compare view. Neither is a setting, so nothing is saved.
#pragma once
#include <optional>

#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

// No look ends the preview.
Answer preview_look(AppShell& app, Core& core, std::optional<Look> look);
Answer set_compare(AppShell& app, Core& core, bool on);
