// A folder reader that passes every call on and keeps the folders it was asked to list.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/folder_reader.hpp"

// Implements every call of the interface by handing it to `inner_`; just `list` leaves a trace.
class RecordingFolders : public FolderReader {
public:
    explicit RecordingFolders(std::shared_ptr<FolderReader> inner) : inner_(std::move(inner)) {}

    ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) override {
        {
            // Held for the append alone and released before the inner call, so `visit` may call
            // `list` or `listed` again without a deadlock on this non-recursive mutex.
            const std::lock_guard lock(mutex_);
            listed_.emplace_back(folder);
        }
        return inner_->list(folder, visit);
    }
    std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) override {
        return inner_->read_file(path, max_bytes);
    }
    bool exists(std::string_view path) override { return inner_->exists(path); }

    // Returns a copy taken under the lock, in call order with repeats kept.
    std::vector<std::string> listed() {
        const std::lock_guard lock(mutex_);
        return listed_;
    }

private:
    std::shared_ptr<FolderReader> inner_;
    std::mutex mutex_;
    std::vector<std::string> listed_;
};
