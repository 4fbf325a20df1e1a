// What the rest of the program asks of the colour-apply thread, one message at a time.
#pragma once
#include <optional>
#include <variant>

#include "engine/restore_reply.hpp"
#include "settings/dark_boost.hpp"
#include "settings/look.hpp"

namespace color_msg {

// Show this look. A boost fades in over it; none fades the boost that is showing out.
struct Apply {
    Look look;
    std::optional<BoostLook> boost;
    bool smooth = true;      // fade the boost in or out; false jumps
    bool use_gamma = false;  // the boost goes through the gamma ramps, else the colour filter
};

// Zoom the whole screen by this factor (1 is none).
struct Zoom {
    float level = 1.0f;
    bool smooth = true;
};

// Put Windows back as the program found it, then answer.
struct Restore {
    RestoreReplySender reply;
};

}  // namespace color_msg

using ColorMsg = std::variant<color_msg::Apply, color_msg::Zoom, color_msg::Restore>;
