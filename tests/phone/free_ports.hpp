// Ports for a phone server of the test's own: the program's own ports may be held by a
// running Brivel Hueloft, or by another test's program.
#pragma once
#include <optional>
#include <random>
#include <vector>

#include "platform/phone_ports.hpp"
#include "platform/socket.hpp"

// Whether every port of the range can be bound now, as the phone server binds them.
inline bool ports_free(PortRange ports) {
    std::vector<Socket> held;
    for (unsigned port = ports.first; port <= ports.last; ++port) {
        auto listener = Socket::listen("0.0.0.0", static_cast<uint16_t>(port), {.own_port = false});
        if (!listener) return false;
        held.push_back(std::move(*listener));
    }
    return true;
}

// Ten ports in a row that nothing holds now. They are looked for below the ports that the
// system hands to outgoing connections, from a start of chance, so that tests running at the
// same time seldom look at the same ones.
inline std::optional<PortRange> free_port_range() {
    std::mt19937 chance{std::random_device{}()};
    std::uniform_int_distribution<unsigned> first(20000, 32000);
    for (int tries = 0; tries < 100; ++tries) {
        const auto start = static_cast<uint16_t>(first(chance));
        const PortRange ports{start, static_cast<uint16_t>(start + 9)};
        if (ports_free(ports)) return ports;
    }
    return std::nullopt;
}
