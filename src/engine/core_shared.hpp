// The part of the shared state that the worker threads hold as well as the commands.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/color_sink.hpp"
#include "engine/guarded.hpp"
#include "engine/live_state.hpp"
#include "settings/config.hpp"
#include "settings/settings_file.hpp"

// The settings and a count of their changes, which orders the copies that are saved.
struct SettingsRecord {
    Config config;
    uint64_t generation = 0;
};

struct CoreShared {
    std::string own_exe;                         // normal form; empty when unknown
    std::shared_ptr<SettingsFile> settings_file; // where every save writes; none: no saves
    std::shared_ptr<ColorSink> sink;
    // The settings lock is never held together with the live-state lock; the live-state
    // lock is held around the sends, and the sink takes its own lock inside it.
    Guarded<SettingsRecord> config;
    Guarded<LiveState> live;

    Config settings_copy() {
        return config.with([](const SettingsRecord& r) { return r.config; });
    }
};
