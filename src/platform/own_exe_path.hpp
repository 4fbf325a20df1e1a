// Where the running program's own executable lies, as the system reports it.
#pragma once
#include <cstdint>
#include <expected>
#include <string>

// The full path, however long; the system's error code when it cannot tell. On Windows it is UTF-8
// with every unpaired surrogate as U+FFFD; on Linux it is the path's bytes as they are,
// which need not be valid UTF-8.
std::expected<std::string, uint32_t> own_exe_path();
