// The one record through which commands, the shell's hooks and the worker threads reach the
// program's state. Created complete by start-up; only what lives behind its locks changes.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "base/guarded.hpp"
#include "crosshair/crosshair_overlay.hpp"
#include "displays/display_trial.hpp"
#include "engine/color_sink.hpp"
#include "engine/core_shared.hpp"
#include "engine/engine_status.hpp"

class PhoneServer;

// The program's side of the colour-apply thread: its report and the way to reach it.
struct EngineLink {
    std::shared_ptr<SharedEngineStatus> status;
    std::shared_ptr<ColorSink> sink;  // the same sink that CoreShared holds
};

struct Core {
    std::shared_ptr<CoreShared> shared;
    std::shared_ptr<EngineLink> engine;
    std::shared_ptr<TrialSlot> trial_slot = std::make_shared<TrialSlot>();
    // Trial tokens are drawn by adding one first, so the first trial's token is 2.
    Guarded<uint64_t> trial_counter{1};
    Guarded<std::shared_ptr<PhoneServer>> phone_server{};
    // The process's one crosshair overlay window, which every update goes through.
    std::shared_ptr<CrosshairOverlay> crosshair;
};
