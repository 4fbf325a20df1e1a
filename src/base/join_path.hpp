// Paths formed from a folder and a name, for folders of either platform.
#pragma once
#include <string>
#include <string_view>

// `name` inside `folder`, joined with the separator the folder's path already uses (a
// backslash for a Windows path, else a slash), and without doubling a trailing one.
std::string join_path(std::string_view folder, std::string_view name);
