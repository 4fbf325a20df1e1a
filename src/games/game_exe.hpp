// How the exe of an installed game is settled: a fixed table of five games, the exe its
// launcher names, or the best .exe of a bounded walk of its install folder.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/game_entry.hpp"
#include "platform/folder_reader.hpp"

struct ExeCandidate {
    std::string file_name;  // lower-cased, ending in ".exe"
    uint64_t size = 0;      // as the folder listing reports it
    friend bool operator==(const ExeCandidate&, const ExeCandidate&) = default;
};

// The exe of a game whose launcher names another or none, by its name key.
std::optional<std::string> known_game_exe(std::string_view key);

// Every .exe in the folder and its subfolders down to depth 3, breadth first, in the order
// met. The walk examines at most 3,000 entries, never enters a link or junction or a folder
// of installers, redistributables or engine files, and opens no file.
std::vector<ExeCandidate> find_game_exes(FolderReader& folders, std::string_view folder);

// The candidate that best fits the game of that name: tools left out, then a "shipping"
// build, else one whose name matches the game's key or initials, else the largest (the
// later of two equals); none when no candidate is left.
std::optional<std::string> prefer_shipping_exe(const std::vector<ExeCandidate>& candidates, std::string_view name);

// Settles the entry's exe: the fixed table first, then the launcher's, then the walk.
void choose_game_exe(FolderReader& folders, GameEntry& entry);
