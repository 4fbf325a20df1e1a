/*
 * Builds the platform on one shared SimWorld, so that what one simulated part changes the others
 * see. The machine comes from the world file if one is named, otherwise from a plausible desktop;
 * a faulty file ends the start before anything is built. The clock, the files and the environment
 * are not part of that world.
 */
#include "base/try.hpp"
#include "platform/platform.hpp"
#include "platform/posix/clock.hpp"
#include "platform/posix/files.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/sim/color_effect.hpp"
#include "platform/sim/desktop.hpp"
#include "platform/sim/display_config.hpp"
#include "platform/sim/display_devices.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/screen_changes.hpp"
#include "platform/sim/screen_file.hpp"
#include "platform/sim/vibrance_driver.hpp"
#include "platform/sim/world/desktop_world.hpp"
#include "platform/sim/world/elevated_world.hpp"
#include "platform/sim/world/registry_world.hpp"
#include "platform/sim/world/world_file.hpp"

namespace {
// The registry, the live desktop and the elevated run are made later, by the parts that use
// them; a fault in their members stops the start all the same, as every other fault of the
// file does.
std::expected<SimMachine, std::string> read_whole_world(const nlohmann::json& world) {
    // These three results are thrown away; TRY only lets the first fault return from here.
    TRY(read_registry_world(world));
    // An empty desktop state is enough as the base, since nothing keeps the result.
    TRY(read_desktop_world(world, {}));
    TRY(read_elevated_world(world));
    return read_world_file(world);
}
}  // namespace

std::expected<Platform, std::string> make_platform(std::shared_ptr<Environment> environment) {
    auto files = std::make_shared<PosixFiles>();

    const auto file = TRY(sim_world_file());
    SimMachine machine = plausible_desktop();
    // The machine read from the file replaces the plausible one whole.
    if (file) machine = TRY(read_sim_world(*file, read_whole_world));
    auto world = std::make_shared<SimWorld>(std::move(machine));
    // Watching starts before any part holds the world, so the screen file misses no change they
    // make. The environment must be asked here, before it is moved into the platform below.
    if (const auto path = environment->env("BRIVEL_SIM_SCREEN"))
        world->watch([screen = ScreenFile(files, *path)](const SimScreen& now) { screen.write(now); });

    return Platform{
        .gamma_ramps = std::make_shared<SimGammaRamps>(world),
        .color_effect = std::make_shared<SimColorEffect>(world),
        .vibrance_driver = std::make_shared<SimVibranceDriver>(world),
        .clock = std::make_shared<PosixClock>(),
        .files = std::move(files),
        .environment = std::move(environment),
        .screen_changes = std::make_shared<SimScreenChanges>(world),
        .display_devices = std::make_shared<SimDisplayDevices>(world),
        .display_config = std::make_shared<SimDisplayConfig>(world),
    };
}
