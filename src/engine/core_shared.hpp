// The part of the shared state that the worker threads hold as well as the commands.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/guarded.hpp"
#include "engine/color_sink.hpp"
#include "engine/key_settings.hpp"
#include "engine/live_state.hpp"
#include "settings/config.hpp"
#include "settings/settings_file.hpp"

// The settings, what the hotkey loop reads of them (made anew with every change), and a
// count of the changes, which orders the copies that are saved.
class SettingsRecord {
public:
    explicit SettingsRecord(Config config = {}) : config_(std::move(config)), keys_(key_settings(config_)) {}

    const Config& config() const { return config_; }
    const KeySettings& keys() const { return keys_; }

    // The settings become `next`; answers the change's number in the count.
    uint64_t replace(Config next) {
        config_ = std::move(next);
        keys_ = key_settings(config_);
        return ++generation_;
    }

private:
    Config config_;
    KeySettings keys_;
    uint64_t generation_ = 0;
};

struct CoreShared {
    std::string own_exe;                         // normal form; empty when unknown
    std::shared_ptr<SettingsFile> settings_file; // where every save writes; none: no saves
    std::shared_ptr<ColorSink> sink;
    // The settings lock is never held together with the live-state lock; the live-state
    // lock is held around the sends, and the sink takes its own lock inside it.
    Guarded<SettingsRecord> config{};
    Guarded<LiveState> live{};

    Config settings_copy() {
        return config.with([](const SettingsRecord& r) { return r.config(); });
    }
    KeySettings keys_copy() {
        return config.with([](const SettingsRecord& r) { return r.keys(); });
    }
    // What the engine last put on screen; none before its first pass.
    std::optional<Active> last_active_copy() {
        return live.with([](const LiveState& l) { return l.last_active; });
    }
};
