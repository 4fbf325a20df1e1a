// The simulated disk, counting how many threads are inside it at once: a writer that is
// meant to be serialised shows as more than one.
#pragma once
#include <atomic>

#include "platform/sim/memory_files.hpp"

class WatchedFiles : public MemoryFiles {
    template <class Call> auto watch(Call call) {
        const int now = ++inside_;
        int most = most_.load();
        while (now > most && !most_.compare_exchange_weak(most, now)) {
        }
        auto result = call();
        --inside_;
        return result;
    }

    std::atomic<int> inside_ = 0;
    std::atomic<int> most_ = 0;

public:
    int most_at_once() const { return most_; }

    bool create_dirs(const std::string& path) override {
        return watch([&] { return MemoryFiles::create_dirs(path); });
    }
    std::optional<uint64_t> file_size(const std::string& path) override {
        return watch([&] { return MemoryFiles::file_size(path); });
    }
    bool rename_replace(const std::string& from, const std::string& to) override {
        return watch([&] { return MemoryFiles::rename_replace(from, to); });
    }
    bool append_shared(const std::string& path, std::string_view bytes) override {
        return watch([&] { return MemoryFiles::append_shared(path, bytes); });
    }
    bool write_file(const std::string& path, std::string_view bytes) override {
        return watch([&] { return MemoryFiles::write_file(path, bytes); });
    }
};
