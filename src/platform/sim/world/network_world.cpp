#include "platform/sim/world/network_world.hpp"

#include <charconv>

namespace {
using nlohmann::json;
using Fault = std::unexpected<std::string>;

// Four decimal numbers 0 to 255 joined by dots, nothing else.
bool is_dotted_ipv4(std::string_view text) {
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.') return false;
            text.remove_prefix(1);
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const auto digits = static_cast<std::size_t>(end - text.data());
        if (error != std::errc{} || digits == 0 || digits > 3 || value > 255) return false;
        text.remove_prefix(digits);
    }
    return text.empty();
}

}  // namespace

std::expected<std::shared_ptr<AddressProbe>, std::string> read_network_world(const json& world) {
    if (!world.contains("network")) return std::shared_ptr<AddressProbe>();
    const json& network = world["network"];
    if (network.is_null()) return std::make_shared<PinnedAddressProbe>(std::nullopt);
    if (!network.is_object()) return Fault("network: needs an object or null");
    for (const auto& [key, member] : network.items())
        if (key != "localAddress") return Fault("network: has no member \"" + key + "\"");
    const auto address = network.find("localAddress");
    if (address == network.end()) return Fault("network: needs a \"localAddress\"");
    if (!address->is_string() || !is_dotted_ipv4(address->get<std::string>()) ||
        address->get<std::string>() == "0.0.0.0")
        return Fault("network: \"localAddress\" needs a dotted IPv4 address other than 0.0.0.0");
    return std::make_shared<PinnedAddressProbe>(address->get<std::string>());
}
