// What is on the screen now, and why.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "settings/look.hpp"

struct PausedSource {
    friend bool operator==(const PausedSource&, const PausedSource&) = default;
};
struct DefaultSource {
    friend bool operator==(const DefaultSource&, const DefaultSource&) = default;
};
struct GameSource {
    std::string exe;
    std::string name;
    friend bool operator==(const GameSource&, const GameSource&) = default;
};
struct EditingSource {
    friend bool operator==(const EditingSource&, const EditingSource&) = default;
};
struct CompareSource {
    friend bool operator==(const CompareSource&, const CompareSource&) = default;
};
using LookSource = std::variant<PausedSource, DefaultSource, GameSource, EditingSource, CompareSource>;

struct Active {
    Look look;                              // as sent to the screen, clamped
    LookSource source;
    std::optional<std::string> foreground;  // exe in front, in its normal form
    uint8_t boost = 0;                      // strength of the boost in effect; 0 for none
    uint16_t zoom = 100;                    // percent; 100 when not zoomed
    bool exclusive = false;
    friend bool operator==(const Active&, const Active&) = default;
};

// A deep copy: Active is a plain value, so this is its copy.
inline Active clone_active(const Active& active) { return active; }
