// The few file operations the log and the settings file need.
//
// Paths are UTF-8 text; either separator works on Windows. Every failure is an ordinary
// answer (false or none), never an exception.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Files {
public:
    virtual ~Files() = default;
    // The folder and every missing folder above it; true when the folder exists afterwards.
    virtual bool create_dirs(const std::string& path) = 0;
    // None: no such file (a folder has no size here either).
    virtual std::optional<uint64_t> file_size(const std::string& path) = 0;
    // Renames a file, replacing a file of the new name.
    virtual bool rename_replace(const std::string& from, const std::string& to) = 0;
    // Opens the file for appending (creating it), letting other openers read, write, rename
    // or delete it meanwhile; appends the bytes in one write and closes it again. False when
    // it cannot be opened or not all bytes were written.
    virtual bool append_shared(const std::string& path, std::string_view bytes) = 0;
    // Creates the file or truncates it, then writes the bytes; false when not all of them
    // were written (what was written may remain).
    virtual bool write_file(const std::string& path, std::string_view bytes) = 0;
    // write_file, then waits until the bytes are on the disk itself, not only in the
    // system's cache: a rename that follows can then never leave an empty file behind
    // after a power cut. False as for write_file, or when the disk did not take them.
    virtual bool write_file_synced(const std::string& path, std::string_view bytes) = 0;
    // The whole file; none when it cannot be opened or read (missing, no access, a folder).
    virtual std::optional<std::string> read_file(const std::string& path) = 0;
    // Deletes a file (not a folder); false when it could not be deleted.
    virtual bool remove_file(const std::string& path) = 0;

};
