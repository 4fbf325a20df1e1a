// The Linux machine's own disk, for the program's run on the simulated platform.
#pragma once
#include "platform/files.hpp"

// Declares no fields of its own, so the world-file reader can make one for a single read while the
// platform shares another. An empty optional from read_file means the read failed, which an empty
// file's text does not.
class PosixFiles : public Files {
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
