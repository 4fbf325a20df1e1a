#include "platform/address_probe.hpp"
#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/sim/network_world.hpp"

// Linux runs on the simulated machine, whose world file may pin the address; a world that
// says nothing of the network leaves the probe real, so a phone on the same network can
// open the link.
std::expected<std::shared_ptr<AddressProbe>, std::string> make_address_probe() {
    PosixEnvironment environment;
    const auto path = environment.env("BRIVEL_SIM_WORLD");
    if (!path) return make_system_address_probe();
    const auto text = PosixFiles().read_file(*path);
    if (!text) return std::unexpected("BRIVEL_SIM_WORLD: can't read " + *path);
    auto pinned = read_network_world(*text);
    if (!pinned) return std::unexpected("BRIVEL_SIM_WORLD " + *path + ": " + pinned.error());
    if (!*pinned) return make_system_address_probe();
    return std::move(*pinned);
}
