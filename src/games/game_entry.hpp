// One installed game as the scan finds it, and what the scan reads to find it.
#pragma once
#include <optional>
#include <string>

#include "platform/environment.hpp"
#include "platform/folder_reader.hpp"
#include "platform/registry.hpp"

struct GameEntry {
    std::string name;                           // as its source gives it, unchanged
    std::optional<std::string> exe;             // a bare, lower-cased file name
    std::optional<std::string> install_folder;  // a Windows path
    std::string store;                          // the store's name as the user sees it
    friend bool operator==(const GameEntry&, const GameEntry&) = default;
};

// The machine as the scan reads it; the scan changes nothing in it. Each of the scan's six
// sources appends its records to `found` in the order it meets them and reads nothing but
// the registry, the environment, folder listings and the launchers' small files; whatever
// cannot be read leaves out only what depends on it.
struct GameScanMachine {
    Registry& registry;
    FolderReader& folders;
    Environment& environment;
};
