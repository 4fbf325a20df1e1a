/*
 * Holds a disk as a map from path to bytes, beside sets of folders, read-only folders and locked
 * paths. Calls that take a path bring it to one spelling, then test and change the disk in a
 * single hold of its guard, so no other thread comes between a test and the change it allows.
 * Refusals come back as false or nullopt.
 */
#include "platform/sim/memory_files.hpp"

#include <filesystem>

namespace {
// The map and the sets compare text, so one path needs one spelling: "logs/./a//" and "logs/a"
// both become "logs/a". A lone "/" is kept.
std::string normal(const std::string& path) {
    std::string s = std::filesystem::path(path).lexically_normal().generic_string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string parent(const std::string& normal_path) {
    return std::filesystem::path(normal_path).parent_path().generic_string();
}
}  // namespace

void MemoryFiles::make_read_only(const std::string& folder) {
    disk_.with([&](Disk& d) { d.read_only.insert(normal(folder)); });
}

void MemoryFiles::lock_against_writing(const std::string& path) {
    disk_.with([&](Disk& d) { d.locked.insert(normal(path)); });
}

void MemoryFiles::refuse_renames(bool refuse) {
    disk_.with([&](Disk& d) { d.refuse_renames = refuse; });
}

void MemoryFiles::limit_disk(uint64_t capacity) {
    disk_.with([&](Disk& d) { d.capacity = capacity; });
}

bool MemoryFiles::folder_exists(const std::string& path) {
    return disk_.with([&](const Disk& d) { return d.is_folder(normal(path)); });
}

bool MemoryFiles::Disk::is_folder(const std::string& path) const {
    return path.empty() || path == "/" || folders.contains(path);
}

// The file itself needn't exist, but the folder right above it must: "/a/b.txt" is refused when
// "/a" was never made or is read-only, and when "/a/b.txt" is locked or is itself a folder.
bool MemoryFiles::Disk::may_change(const std::string& path) const {
    return !locked.contains(path) && !read_only.contains(parent(path)) && is_folder(parent(path)) && !is_folder(path);
}

bool MemoryFiles::Disk::fits(uint64_t more_bytes) const {
    if (!capacity) return true;
    uint64_t used = 0;
    for (const auto& [name, content] : files) used += content.size();
    return used + more_bytes <= *capacity;
}

bool MemoryFiles::create_dirs(const std::string& path) {
    return disk_.with([&](Disk& d) {
        std::string at;
        // "/a/b" is walked as "/", "/a", "/a/b". Folders made before a refusal stay.
        for (const auto& part : std::filesystem::path(normal(path))) {
            const std::string next = (std::filesystem::path(at) / part).generic_string();
            if (!d.is_folder(next)) {
                if (d.files.contains(next) || d.read_only.contains(at)) return false;
                d.folders.insert(next);
            }
            at = next;
        }
        return true;
    });
}

std::optional<uint64_t> MemoryFiles::file_size(const std::string& path) {
    return disk_.with([&](const Disk& d) -> std::optional<uint64_t> {
        const auto file = d.files.find(normal(path));
        if (file == d.files.end()) return std::nullopt;
        return file->second.size();
    });
}

bool MemoryFiles::rename_replace(const std::string& from, const std::string& to) {
    return disk_.with([&](Disk& d) {
        const std::string source = normal(from), target = normal(to);
        if (d.refuse_renames || !d.files.contains(source)) return false;
        // Must come before the move: with one name for both, the erase below would delete the
        // file's only entry.
        if (source == target) return true;
        if (!d.may_change(source) || !d.may_change(target)) return false;
        // Needs no check of the capacity, as moving bytes to another name can't raise the total.
        d.files[target] = std::move(d.files[source]);
        d.files.erase(source);
        return true;
    });
}

bool MemoryFiles::append_shared(const std::string& path, std::string_view bytes) {
    return disk_.with([&](Disk& d) {
        const std::string file = normal(path);
        // Both checks come before the map's [] below, which would make a missing file even for a
        // refused append.
        if (!d.may_change(file) || !d.fits(bytes.size())) return false;
        d.files[file].append(bytes);
        return true;
    });
}

bool MemoryFiles::write_file(const std::string& path, std::string_view bytes) {
    return disk_.with([&](Disk& d) {
        const std::string file = normal(path);
        if (!d.may_change(file)) return false;
        // The old bytes go first so that they don't count: with a capacity of 10 and an 8-byte
        // file, 9 new bytes fit. When the new ones don't fit, the file stays, empty.
        d.files[file].clear();
        if (!d.fits(bytes.size())) return false;
        d.files[file] = bytes;
        return true;
    });
}

// Memory has no cache in front of a disk.
bool MemoryFiles::write_file_synced(const std::string& path, std::string_view bytes) { return write_file(path, bytes); }

std::optional<std::string> MemoryFiles::read_file(const std::string& path) {
    return disk_.with([&](const Disk& d) -> std::optional<std::string> {
        const auto file = d.files.find(normal(path));
        if (file == d.files.end()) return std::nullopt;
        return file->second;
    });
}

bool MemoryFiles::remove_file(const std::string& path) {
    return disk_.with([&](Disk& d) {
        const std::string file = normal(path);
        return d.may_change(file) && d.files.erase(file) == 1;
    });
}
