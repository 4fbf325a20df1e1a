// Where the running program's own executable lies, as the system reports it.
#pragma once
#include <optional>
#include <string>

// The full path, however long; none when the system cannot tell. On Windows it is UTF-8
// with every unpaired surrogate as U+FFFD; on Linux it is the path's bytes as they are,
// which need not be valid UTF-8.
std::optional<std::string> own_exe_path();
