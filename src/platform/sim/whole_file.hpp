// The files that the simulated machine keeps for a test to read from outside.
#pragma once
#include <string>
#include <string_view>

#include "platform/files.hpp"

// Writes `text` to `path` with ".tmp" added and renames that over `path`, so a reader always
// finds one whole text, the old or the new.
inline void replace_whole_file(Files& files, const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    if (files.write_file(temporary, text)) files.rename_replace(temporary, path);
}
