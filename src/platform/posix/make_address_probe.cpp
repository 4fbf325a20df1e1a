#include "base/try.hpp"
#include "platform/address_probe.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/sim/world/network_world.hpp"

// Linux runs on the simulated machine, whose world file may pin the address; a world that
// says nothing of the network leaves the probe real, so a phone on the same network can
// open the link.
std::expected<std::shared_ptr<AddressProbe>, std::string> make_address_probe() {
    const auto file = TRY(sim_world_file());
    if (!file) return make_system_address_probe();
    auto pinned = TRY(read_sim_world(*file, read_network_world));
    if (!pinned) return make_system_address_probe();
    return pinned;
}
