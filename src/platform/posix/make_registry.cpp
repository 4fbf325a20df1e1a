#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/registry.hpp"
#include "platform/sim/launcher_fixture.hpp"
#include "platform/sim/registry_world.hpp"

// Linux has no registry: the program reads the simulated one of the world it runs on.
std::expected<std::shared_ptr<Registry>, std::string> make_registry() {
    PosixEnvironment environment;
    const auto path = environment.env("BRIVEL_SIM_WORLD");
    if (!path) {
        auto plausible = std::make_shared<SimRegistry>();
        add_plausible_launcher_keys(*plausible);
        return plausible;
    }
    const auto text = PosixFiles().read_file(*path);
    if (!text) return std::unexpected("BRIVEL_SIM_WORLD: can't read " + *path);
    auto registry = read_registry_world(*text);
    if (!registry) return std::unexpected("BRIVEL_SIM_WORLD " + *path + ": " + registry.error());
    return std::shared_ptr<Registry>(std::move(*registry));
}
