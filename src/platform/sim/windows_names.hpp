// How the simulated machine reads Windows paths: taken apart into a drive letter and the
// names below it (either separator). Names keep their spelling; they are compared in their
// ascii_lower form, without regard to the case of ASCII letters, as Windows compares them.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WindowsPathParts {
    char drive;                      // the letter, upper case
    std::vector<std::string> names;  // "." and empty names dropped, ".." taken back
};

// None for a path without a drive ("Games\Foo", "\\server\share", the empty path).
std::optional<WindowsPathParts> split_windows_path(std::string_view path);
