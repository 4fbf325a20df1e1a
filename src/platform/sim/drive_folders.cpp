/*
 * Answers listing, reading and existence calls from folders of the host machine. Each call first
 * turns its Windows path into a host path through resolve, which walks the names one at a time
 * with entry_named. A listing then describes what it finds through entry_of and sorts it before
 * the caller sees any of it. No result is kept between calls, so each call looks at the disk
 * afresh.
 */
#include "platform/sim/drive_folders.hpp"

#include <algorithm>
#include <fstream>
#include <vector>

#include "base/ascii.hpp"
#include "base/utf16.hpp"
#include "platform/sim/windows_names.hpp"

namespace fs = std::filesystem;

namespace {

// Names go between UTF-8 text and paths as UTF-8 whatever the system's code page.
fs::path path_of(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
std::string bytes_of(const fs::path& name) {
    const std::u8string bytes = name.u8string();
    return std::string(bytes.begin(), bytes.end());
}

std::string name_text(const fs::path& name) {
    // As Windows hands names over: valid text, U+FFFD for what is not.
    return from_wide_until_nul(to_wide_nul(bytes_of(name)));
}

std::optional<fs::path> entry_named(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // An exact match wins without a scan. symlink_status looks at the link itself, so a link whose
    // target is gone still counts as an entry.
    if (fs::exists(fs::symlink_status(folder / path_of(name), error))) return folder / path_of(name);
    const std::string wanted = ascii_lower(name);
    std::optional<fs::path> match;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string other = bytes_of(it->path().filename());
        // The iteration order of a directory is unspecified, so the smallest name in byte order is
        // kept: asked for "readme", "README" beats "Readme" because 'E' sorts before 'e'.
        if (ascii_lower(other) == wanted && (!match || other < bytes_of(match->filename()))) match = it->path();
    }
    return match;
}

FolderEntry entry_of(const fs::directory_entry& entry) {
    std::error_code error;
    FolderEntry listed{name_text(entry.path().filename())};
    // Links are tested first because is_directory follows them: a link to a folder would otherwise
    // be listed as an ordinary folder without its reparse tag.
    if (entry.is_symlink(error)) {
        listed.attributes = file_attribute::reparse_point |
                            (fs::is_directory(entry.path(), error) ? file_attribute::directory : 0);
        listed.reparse_tag = reparse_tag::symlink;
    } else if (entry.is_directory(error)) {
        listed.attributes = file_attribute::directory;
    } else {
        listed.attributes = file_attribute::archive;
        const auto size = entry.file_size(error);
        // On failure file_size returns the largest value its type holds, so an unreadable size is
        // listed as 0 instead.
        listed.size = error ? 0 : size;
    }
    return listed;
}

}  // namespace

std::optional<fs::path> DriveFolders::resolve(std::string_view path) const {
    const auto parts = split_windows_path(path);
    if (!parts) return std::nullopt;
    const auto drive = drives_.find(parts->drive);
    if (drive == drives_.end()) return std::nullopt;
    fs::path here = drive->second;
    std::error_code error;
    for (const auto& name : parts->names) {
        // A path can't go on through a file: with the names "a.txt" and "b", where a.txt is a
        // file, the second round ends here. The last name is not tested, so it may be a file or a
        // folder.
        if (!fs::is_directory(here, error)) return std::nullopt;
        auto next = entry_named(here, name);
        if (!next) return std::nullopt;
        here = std::move(*next);
    }
    return here;
}

ListingEnd DriveFolders::list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) {
    const auto here = resolve(folder);
    std::error_code error;
    if (!here || !fs::is_directory(*here, error)) return ListingEnd::cannot_open;
    fs::directory_iterator it(*here, error);
    if (error) return ListingEnd::cannot_open;
    // Everything is collected before the first visit because sorting needs the whole folder. If
    // reading fails midway, the entries gathered so far are still visited, and the listing ends as
    // broken unless the visitor stops it first.
    std::vector<FolderEntry> entries;
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        // No Windows name holds a backslash; joined to a path, such a name would name another.
        if (bytes_of(it->path().filename()).find('\\') == std::string::npos) entries.push_back(entry_of(*it));
    }
    std::ranges::sort(entries, [](const FolderEntry& a, const FolderEntry& b) {
        const auto fa = ascii_lower(a.name), fb = ascii_lower(b.name);
        // Names that differ only in letter case fall back to byte order, so the result doesn't
        // depend on the host's iteration order.
        return fa != fb ? fa < fb : a.name < b.name;
    });
    for (const auto& entry : entries)
        if (!visit(entry)) return ListingEnd::stopped;
    return error ? ListingEnd::broken : ListingEnd::complete;
}

std::optional<std::string> DriveFolders::read_file(std::string_view path, std::size_t max_bytes) {
    const auto here = resolve(path);
    std::error_code error;
    if (!here || !fs::is_regular_file(*here, error)) return std::nullopt;
    std::ifstream file(*here, std::ios::binary);
    std::string content;
    char buffer[65536];
    while (file) {
        file.read(buffer, sizeof buffer);
        content.append(buffer, static_cast<std::size_t>(file.gcount()));
        // A file over the limit gives no content at all rather than a cut one; exactly max_bytes
        // still passes. Testing after each block keeps the excess read to one buffer.
        if (content.size() > max_bytes) return std::nullopt;
    }
    // A short last read sets the fail bit as well as the end bit, so only the end bit tells a
    // complete file from a read error or a file that didn't open.
    if (!file.eof()) return std::nullopt;
    return content;
}

bool DriveFolders::exists(std::string_view path) { return resolve(path).has_value(); }
