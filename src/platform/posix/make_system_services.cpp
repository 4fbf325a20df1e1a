// Linux has no registry, elevation or system messages of Windows: the simulated machine's
// stand in for them.
#include "platform/elevated_runner.hpp"
#include "platform/os_error_text.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/registry_writer.hpp"
#include "platform/sim/elevated_runner.hpp"
#include "platform/sim/world/elevated_world.hpp"

namespace {
// On Linux the registry is always the simulated one.
std::shared_ptr<SimRegistry> sim_registry_of(const std::shared_ptr<Registry>& registry) {
    return std::dynamic_pointer_cast<SimRegistry>(registry);
}
}  // namespace

std::shared_ptr<RegistryWriter> make_registry_writer(const std::shared_ptr<Registry>& reader) {
    return sim_registry_of(reader);
}

// The run ends as the world file says; the start has refused a world whose ending is faulty.
std::shared_ptr<ElevatedRunner> make_elevated_runner(const std::shared_ptr<Registry>& registry) {
    ElevatedRun ending = sim_tool_exits_with_0;
    if (const auto file = sim_world_file(); file && *file)
        ending = read_elevated_world((*file)->world).value_or(ending);
    return std::make_shared<SimElevatedRunner>(sim_registry_of(registry), ending);
}

// Windows' sentences for the errors the simulated machine gives.
std::string os_error_message(uint32_t code) {
    switch (code) {
    case 2: return "The system cannot find the file specified.";
    case 5: return "Access is denied.";
    default: return {};
    }
}
