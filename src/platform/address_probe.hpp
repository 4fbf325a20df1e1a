// The computer's address on the local network: the local address that the system would
// send from toward a private network, found without sending anything.
#pragma once
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct Ipv4Endpoint {
    std::string address;  // dotted form
    uint16_t port = 0;
};

class AddressProbe {
public:
    virtual ~AddressProbe() = default;
    // The dotted IPv4 address of the interface on the route to the first target that has
    // one; none when no target has a route or the system has no address for it.
    virtual std::optional<std::string> local_address(std::span<const Ipv4Endpoint> targets) = 0;
};

// The system's own probe: a UDP socket on 0.0.0.0:0 connected to a target, then asked for
// its local address. No name is looked up and no packet leaves the computer.
std::shared_ptr<AddressProbe> make_system_address_probe();

// The machine's probe: on Windows the system's; on Linux the one that the world file of
// BRIVEL_SIM_WORLD pins, else the system's. Only the pinned one can fail to be made: a
// world file that cannot be read or whose "network" member is wrong, with the sentence.
std::expected<std::shared_ptr<AddressProbe>, std::string> make_address_probe();
