// The games that have looks of their own: the `games` list, kept in name order by every
// upsert.
#pragma once
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

// Adds the game, or replaces every entry of its exe (and of `previous_exe`, the entry's exe
// before an edit), and sorts the list. "Pick the game's .exe first." when the exe names no
// file; nothing has changed then.
std::expected<Config, std::string> upsert_game_look(CoreShared& shared, std::string_view exe, std::string_view name,
                                                    const Look& look, const std::optional<std::string>& previous_exe);

// By the lower-cased names, code point by code point; equal names keep their order.
void sort_games(std::vector<GameLook>& games);

Answer game_upsert(AppShell& app, Core& core, std::string exe, std::string name, Look look,
                   std::optional<std::string> previous_exe);
// Removes the entries whose exe is exactly this text, as stored.
Answer game_remove(AppShell& app, Core& core, std::string exe);
