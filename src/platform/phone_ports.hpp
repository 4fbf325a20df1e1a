// The ports the phone remote listens on, as the machine gives them.
#pragma once
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

// Ports tried in ascending order, from `first` to `last`, both included.
struct PortRange {
    uint16_t first = 0;
    uint16_t last = 0;
    bool operator==(const PortRange&) const = default;
};

// On Windows none, so the phone remote keeps its own ports. On Linux the ports that the world
// file of BRIVEL_SIM_WORLD gives it, so that a test's program meets no other program on the
// phone's own ports; none when the world gives none. Only a world file that cannot be read or
// whose "phonePorts" member is wrong fails, with the sentence.
std::expected<std::optional<PortRange>, std::string> make_phone_ports();
