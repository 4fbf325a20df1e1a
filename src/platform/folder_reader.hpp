// Files and folders named by Windows paths ("C:\Games\Foo", either separator), read only:
// folder listings with what Windows' find calls tell of each entry, bounded whole-file
// reads and existence tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Windows' numbers for the attributes and reparse tags a listing reports.
namespace file_attribute {
inline constexpr uint32_t directory = 0x10;
inline constexpr uint32_t archive = 0x20;
inline constexpr uint32_t reparse_point = 0x400;
}  // namespace file_attribute
namespace reparse_tag {
inline constexpr uint32_t mount_point = 0xA0000003;  // a junction
inline constexpr uint32_t symlink = 0xA000000C;
// A tag with this bit set names another file or folder rather than holding data of its own.
inline constexpr uint32_t name_surrogate_bit = 0x20000000;
}  // namespace reparse_tag

struct FolderEntry {
    std::string name;         // the entry's own name; invalid UTF-16 replaced by U+FFFD
    uint32_t attributes = 0;  // file_attribute bits
    uint32_t reparse_tag = 0; // set only with file_attribute::reparse_point
    uint64_t size = 0;        // as the listing reports it (0 for a folder or a link)
};

enum class ListingEnd {
    cannot_open,  // nothing was listed: missing, not a folder, no access
    complete,     // every entry was seen
    broken,       // an error ended the listing midway; the entries seen so far stand
    stopped,      // the visitor asked to stop
};

class FolderReader {
public:
    virtual ~FolderReader() = default;
    // Hands each entry but "." and ".." to `visit`, in the order Windows lists them, until
    // `visit` answers false. The empty path names no folder.
    virtual ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) = 0;
    // The file's bytes; none when it cannot be read or holds more than max_bytes.
    virtual std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) = 0;
    // Whether the path names a file or folder whose metadata can be read.
    virtual bool exists(std::string_view path) = 0;
};
