// Files in memory, for tests, with the ways a real disk fails on demand.
//
// Paths are '/'-separated; "/" (and "" for relative paths) is always there. A file can
// only be made in a folder that exists.
#pragma once
#include <map>
#include <optional>
#include <set>

#include "base/guarded.hpp"
#include "platform/files.hpp"

class MemoryFiles : public Files {
public:
    // Nothing directly in the folder can be made, changed, renamed or removed.
    void make_read_only(const std::string& folder);
    // Another program holds the file open, sharing only reading: it can be read but not
    // written, appended to, renamed or replaced.
    void lock_against_writing(const std::string& path);
    void refuse_renames(bool refuse);
    // The files together may hold at most this many bytes; a write that doesn't fit
    // writes nothing.
    void limit_disk(uint64_t capacity);
    bool folder_exists(const std::string& path);

    bool create_dirs(const std::string& path) override;
    std::optional<uint64_t> file_size(const std::string& path) override;
    bool rename_replace(const std::string& from, const std::string& to) override;
    bool append_shared(const std::string& path, std::string_view bytes) override;
    bool write_file(const std::string& path, std::string_view bytes) override;
    bool write_file_synced(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> read_file(const std::string& path) override;
    bool remove_file(const std::string& path) override;

private:
    struct Disk {
        std::map<std::string, std::string> files;
        std::set<std::string> folders;
        std::set<std::string> read_only;
        std::set<std::string> locked;
        bool refuse_renames = false;
        std::optional<uint64_t> capacity;

        bool is_folder(const std::string& path) const;
        // Whether the file at `path` (normal form) may be made, changed or removed.
        bool may_change(const std::string& path) const;
        bool fits(uint64_t more_bytes) const;
    };
    Guarded<Disk> disk_;
};
