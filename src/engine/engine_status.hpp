// What the colour-apply thread reports: whether each of its ways onto the screen works, and
// why not when it doesn't. The thread writes it; everyone else reads copies.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/guarded.hpp"

// One display whose vibrance the NVIDIA driver sets, as percentages of its range.
struct NvDisplay {
    std::string name;
    uint8_t original_pct = 50;
    uint8_t current_pct = 50;
    friend bool operator==(const NvDisplay&, const NvDisplay&) = default;
};

struct EngineStatus {
    bool filter_ok = false;
    std::optional<std::string> filter_error;
    std::vector<NvDisplay> nvidia;
    std::optional<std::string> nvidia_error;
    float tone_amount = 1.0f;  // the weakest tone-curve strength every display took
    std::optional<std::string> tone_error;
    std::optional<std::string> zoom_error;
    friend bool operator==(const EngineStatus&, const EngineStatus&) = default;
};

// The status behind its lock. The lock is held only for one copy or one change, never
// across a call into Windows.
using SharedEngineStatus = Guarded<EngineStatus>;
