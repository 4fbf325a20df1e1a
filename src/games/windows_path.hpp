// Windows paths as the installed-games scan builds them from what the launchers give.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_reader.hpp"

// The two parts joined the Windows way: a "\" between them unless the first is empty or
// already ends in a separator, and a second part that is itself absolute (a drive's root,
// a path on a share) in place of the first.
std::string join_windows_path(std::string_view first, std::string_view second);

// The relative path joined below the folder, or none when it would lead out of it: an
// absolute or rooted path, one on a drive ("D:Games"), or one with a part of two or more
// dots and blanks only ("..", "... "), which Windows may take for the folder above.
std::optional<std::string> join_below(std::string_view folder, std::string_view relative);

// Names as Windows compares them: equal in length and equal but for the case of ASCII
// letters.
bool equal_ascii_case(std::string_view a, std::string_view b);

// The file's text: none when it cannot be read, holds more than 16 MiB or is not UTF-8.
std::optional<std::string> read_text_file(FolderReader& folders, std::string_view path);

// The folder's entries as far as they could be listed; none when it cannot be opened.
std::optional<std::vector<FolderEntry>> folder_entries(FolderReader& folders, std::string_view folder);
