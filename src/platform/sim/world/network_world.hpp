// The network member of the world file that BRIVEL_SIM_WORLD names: the computer's address
// on the local network, pinned. Its form is in docs/sim-world.md.
#pragma once
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/address_probe.hpp"

// A probe that always finds the same address, or never finds one (no network).
class PinnedAddressProbe : public AddressProbe {
public:
    explicit PinnedAddressProbe(std::optional<std::string> address) : address_(std::move(address)) {}
    std::optional<std::string> local_address(std::span<const Ipv4Endpoint>) override { return address_; }

private:
    std::optional<std::string> address_;
};

// The pinned probe that the world (parse_world) describes; null without a "network" member,
// which leaves the probe real; or a sentence naming what is wrong with it.
std::expected<std::shared_ptr<AddressProbe>, std::string> read_network_world(const nlohmann::json& world);
