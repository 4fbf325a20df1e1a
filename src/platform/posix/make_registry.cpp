#include "base/try.hpp"
#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/registry.hpp"
#include "platform/sim/launcher_fixture.hpp"
#include "platform/sim/whole_file.hpp"
#include "platform/sim/world/registry_world.hpp"

namespace {
std::expected<std::shared_ptr<SimRegistry>, std::string> world_registry() {
    const auto file = TRY(sim_world_file());
    if (file) return read_sim_world(*file, read_registry_world);
    auto plausible = std::make_shared<SimRegistry>();
    add_plausible_launcher_keys(*plausible);
    return plausible;
}
}  // namespace

// Linux has no registry: the program reads and writes the simulated one of the world it runs
// on, which BRIVEL_SIM_REGISTRY names a file to show from outside.
std::expected<std::shared_ptr<Registry>, std::string> make_registry() {
    auto registry = TRY(world_registry());
    if (const auto path = PosixEnvironment().env("BRIVEL_SIM_REGISTRY"))
        registry->watch([files = std::make_shared<PosixFiles>(), path = *path](const SimRegistry::Tree& tree) {
            replace_whole_file(*files, path, registry_world_text(tree));
        });
    return std::shared_ptr<Registry>(std::move(registry));
}
