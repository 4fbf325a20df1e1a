#include "platform/sim/memory_files.hpp"

#include <filesystem>

namespace {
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
    std::lock_guard lock(mutex_);
    read_only_.insert(normal(folder));
}

void MemoryFiles::lock_against_writing(const std::string& path) {
    std::lock_guard lock(mutex_);
    locked_.insert(normal(path));
}

void MemoryFiles::refuse_renames(bool refuse) {
    std::lock_guard lock(mutex_);
    refuse_renames_ = refuse;
}

void MemoryFiles::limit_disk(uint64_t capacity) {
    std::lock_guard lock(mutex_);
    capacity_ = capacity;
}

bool MemoryFiles::folder_exists(const std::string& path) {
    std::lock_guard lock(mutex_);
    return is_folder(normal(path));
}

bool MemoryFiles::is_folder(const std::string& path) const {
    return path.empty() || path == "/" || folders_.contains(path);
}

bool MemoryFiles::may_change(const std::string& path) const {
    return !locked_.contains(path) && !read_only_.contains(parent(path)) &&
           is_folder(parent(path)) && !is_folder(path);
}

bool MemoryFiles::fits(uint64_t more_bytes) const {
    if (!capacity_) return true;
    uint64_t used = 0;
    for (const auto& [name, content] : files_) used += content.size();
    return used + more_bytes <= *capacity_;
}

bool MemoryFiles::create_dirs(const std::string& path) {
    std::lock_guard lock(mutex_);
    std::string at;
    for (const auto& part : std::filesystem::path(normal(path))) {
        const std::string next = (std::filesystem::path(at) / part).generic_string();
        if (!is_folder(next)) {
            if (files_.contains(next) || read_only_.contains(at)) return false;
            folders_.insert(next);
        }
        at = next;
    }
    return true;
}

std::optional<uint64_t> MemoryFiles::file_size(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto file = files_.find(normal(path));
    if (file == files_.end()) return std::nullopt;
    return file->second.size();
}

bool MemoryFiles::rename_replace(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex_);
    const std::string source = normal(from), target = normal(to);
    if (refuse_renames_ || !files_.contains(source)) return false;
    if (source == target) return true;
    if (!may_change(source) || !may_change(target)) return false;
    files_[target] = std::move(files_[source]);
    files_.erase(source);
    return true;
}

bool MemoryFiles::append_shared(const std::string& path, std::string_view bytes) {
    std::lock_guard lock(mutex_);
    const std::string file = normal(path);
    if (!may_change(file) || !fits(bytes.size())) return false;
    files_[file].append(bytes);
    return true;
}

bool MemoryFiles::write_file(const std::string& path, std::string_view bytes) {
    std::lock_guard lock(mutex_);
    const std::string file = normal(path);
    if (!may_change(file)) return false;
    files_[file].clear();
    if (!fits(bytes.size())) return false;
    files_[file] = bytes;
    return true;
}

// Memory has no cache in front of a disk.
bool MemoryFiles::write_file_synced(const std::string& path, std::string_view bytes) { return write_file(path, bytes); }

std::optional<std::string> MemoryFiles::read_file(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto file = files_.find(normal(path));
    if (file == files_.end()) return std::nullopt;
    return file->second;
}
