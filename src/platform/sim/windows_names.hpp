// How the simulated machine reads Windows names: a path taken apart into a drive letter and
// the names below it (either separator), and names matched without regard to the case of
// ASCII letters, as Windows matches them. Names keep their spelling.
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

// The name with its ASCII capitals made small: the form in which names are compared.
std::string fold_ascii_case(std::string_view name);
