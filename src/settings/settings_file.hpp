// config.json: read once at start-up, written whole after every change of the settings.
#pragma once
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/files.hpp"
#include "settings/config.hpp"

// Whether a save could write the settings file at `path` now: makes its folder, as a save
// does, and writes and deletes its temporary file. For the start, before any save.
bool settings_can_be_saved(Files& files, const std::string& path);

// One settings file for the whole run, shared by every thread that saves. Start-up makes it
// with the data folder joined with "config.json" and keeps it in place of the bare path.
class SettingsFile {
public:
    SettingsFile(std::shared_ptr<Files> files, std::string path);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::string& path() const { return path_; }

    // The file's settings when the whole file reads (valid UTF-8, one JSON value, every
    // record rule kept), otherwise the default settings. Nothing is logged or reported. A
    // file that is there but doesn't read is remembered, so that the first save keeps it.
    Config load_config();

    // Writes the copy as config.json: indented text to config.tmp, then renamed over
    // config.json. `generation` orders the copies: it is a count of changes that the caller
    // bumps under the settings lock with every change and reads together with the copy, so
    // a larger number is a later copy. A copy no later than the last one written is not
    // written, however late its save comes in. Before the first save replaces a file that
    // didn't read, that file is kept beside it as config.bad.json. Never fails as far as
    // the caller can see; a failed save writes one log line that names the step.
    void save_config(const Config& copy, uint64_t generation);

private:
    std::expected<void, std::string> replace_file(const Config& copy);
    std::expected<void, std::string> keep_unreadable_file();

    const std::shared_ptr<Files> files_;
    const std::string path_;
    const std::string temp_path_;
    const std::string bad_path_;
    // Held for a whole save, so that saves never mix their writes or overtake each other.
    std::mutex mutex_;
    bool unreadable_pending_ = false;
    std::optional<uint64_t> written_generation_;
};
