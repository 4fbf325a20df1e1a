/*
 * Takes the phone port range from the simulated world file; with no file named it succeeds without
 * a range.
 */
#include "base/try.hpp"
#include "platform/phone_ports.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/sim/world/phone_ports_world.hpp"

std::expected<std::optional<PortRange>, std::string> make_phone_ports() {
    const auto file = TRY(sim_world_file());
    if (!file) return std::nullopt;
    return read_sim_world(*file, read_phone_ports_world);
}
