#include "settings/settings_file.hpp"

#include <string_view>

#include "base/concat.hpp"
#include "base/text.hpp"
#include "base/try.hpp"
#include "settings/config_json.hpp"
#include "settings/log.hpp"

namespace {
constexpr std::string_view separators = "/\\";

// The folder part of a path; empty when it has none. A root keeps its separator, since
// "C:" alone would name the drive's current folder instead of its root.
std::string parent_folder(std::string_view path) {
    const auto at = path.find_last_of(separators);
    if (at == std::string_view::npos) return "";
    const bool root = at == 0 || path[at - 1] == ':';
    return std::string(path.substr(0, root ? at + 1 : at));
}

// Where the file name's extension starts (its dot), or the path's end when it has none.
std::size_t extension_start(std::string_view path) {
    const auto dot = path.rfind('.');
    const auto name = path.find_last_of(separators);
    if (dot == std::string_view::npos || (name != std::string_view::npos && dot < name)) return path.size();
    return dot;
}

// "config.json" gives "config.tmp".
std::string temp_path_of(std::string_view path) {
    return concat(path.substr(0, extension_start(path)), ".tmp");
}

// "config.json" gives "config.bad.json".
std::string bad_path_of(std::string_view path) {
    const auto at = extension_start(path);
    return concat(path.substr(0, at), ".bad", path.substr(at));
}
}  // namespace

bool settings_can_be_saved(Files& files, const std::string& path) {
    const std::string folder = parent_folder(path);
    const std::string temp_path = temp_path_of(path);
    return (folder.empty() || files.create_dirs(folder)) && files.write_file(temp_path, "") &&
           files.remove_file(temp_path);
}

SettingsFile::SettingsFile(std::shared_ptr<Files> files, std::string path)
    : files_(std::move(files)),
      path_(std::move(path)),
      temp_path_(temp_path_of(path_)),
      bad_path_(bad_path_of(path_)) {}

Config SettingsFile::load_config() {
    std::lock_guard lock(mutex_);
    const auto bytes = files_->read_file(path_);
    if (bytes && is_utf8(*bytes)) {
        if (auto config = config_from_text(*bytes)) {
            unreadable_pending_ = false;
            return std::move(*config);
        }
    }
    // A file that is there but doesn't read may be the user's settings with one typo in
    // them; the first save must not destroy it.
    unreadable_pending_ = bytes.has_value() || files_->file_size(path_).has_value();
    return default_config();
}

void SettingsFile::save_config(const Config& copy, uint64_t generation) {
    std::lock_guard lock(mutex_);
    if (written_generation_ && generation <= *written_generation_) return;
    if (const auto saved = replace_file(copy); !saved) {
        write_log_line(concat("settings not saved: ", saved.error()));
        return;
    }
    written_generation_ = generation;
}

std::expected<void, std::string> SettingsFile::replace_file(const Config& copy) {
    const std::string folder = parent_folder(path_);
    // A folder that can't be made shows in the write that follows; it is named then.
    const bool folder_ready = folder.empty() || files_->create_dirs(folder);
    // On the disk before the rename, so that a power cut leaves the old file or the new one.
    if (!files_->write_file_synced(temp_path_, config_to_pretty_json(copy)))
        return std::unexpected(folder_ready ? concat("could not write ", temp_path_)
                                            : concat("could not create the folder ", folder));
    if (unreadable_pending_) TRY(keep_unreadable_file());
    if (!files_->rename_replace(temp_path_, path_))
        return std::unexpected(concat("could not rename ", temp_path_, " to ", path_));
    return {};
}

std::expected<void, std::string> SettingsFile::keep_unreadable_file() {
    if (files_->rename_replace(path_, bad_path_)) {
        write_log_line(concat("settings: ", path_, " could not be read; kept it as ", bad_path_));
    } else if (files_->file_size(path_)) {
        // Still there and not kept: replacing it now would lose it.
        return std::unexpected(concat("could not keep the unreadable ", path_, " as ", bad_path_));
    }
    // Kept, or gone meanwhile (removed by hand): either way nothing is left to lose.
    unreadable_pending_ = false;
    return {};
}
