#include "platform/sim/world/phone_ports_world.hpp"

#include "platform/sim/world/world_reader.hpp"

std::expected<std::optional<PortRange>, std::string> read_phone_ports_world(const nlohmann::json& world) {
    const auto member = world.find("phonePorts");
    if (member == world.end()) return std::nullopt;
    WorldReader reader;
    if (reader.object(*member, "phonePorts", {"first", "last"}))
        for (const char* key : {"first", "last"})
            if (!member->contains(key)) reader.fail("phonePorts", std::string("needs a \"") + key + "\"");
    if (reader.fault()) return std::unexpected(*reader.fault());
    const auto first = reader.integer(member->at("first"), "phonePorts.first", 1, 65535);
    const auto last = reader.integer(member->at("last"), "phonePorts.last", first, 65535);
    if (reader.fault()) return std::unexpected(*reader.fault());
    return PortRange{static_cast<uint16_t>(first), static_cast<uint16_t>(last)};
}
