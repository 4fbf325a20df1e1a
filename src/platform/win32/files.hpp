// Files on a Windows disk, through the wide-character calls.
#pragma once
#include <windows.h>

#include <cstddef>

#include "platform/files.hpp"

class Win32Files : public Files {
public:
    bool create_dirs(const std::string& path) override;
    std::optional<uint64_t> file_size(const std::string& path) override;
    bool rename_replace(const std::string& from, const std::string& to) override;
    bool append_shared(const std::string& path, std::string_view bytes) override;
    bool write_file(const std::string& path, std::string_view bytes) override;
    bool write_file_synced(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> read_file(const std::string& path) override;
    bool remove_file(const std::string& path) override;
};

// What is left to read of an open file; none when a read fails or it holds more than
// max_bytes.
std::optional<std::string> read_to_end(HANDLE file, std::size_t max_bytes);
