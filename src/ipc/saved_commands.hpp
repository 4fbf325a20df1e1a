// Looks kept under a name: the `saved` list, in the order the looks were saved.
#pragma once
#include <string>

#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

// The longest saved name, in characters.
inline constexpr std::size_t saved_name_chars = 40;

// Stores the look under the trimmed name cut to 40 characters, at the end of the list, in
// place of every entry of that exact name.
Answer saved_add(AppShell& app, Core& core, std::string name, Look look);
// Removes the entries of exactly this name, as given.
Answer saved_remove(AppShell& app, Core& core, std::string name);
