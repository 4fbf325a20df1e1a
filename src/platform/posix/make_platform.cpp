#include "platform/platform.hpp"
#include "platform/posix/clock.hpp"
#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/sim/color_effect.hpp"
#include "platform/sim/desktop.hpp"
#include "platform/sim/display_config.hpp"
#include "platform/sim/display_devices.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/registry_world.hpp"
#include "platform/sim/screen_changes.hpp"
#include "platform/sim/screen_file.hpp"
#include "platform/sim/vibrance_driver.hpp"
#include "platform/sim/world_file.hpp"

std::expected<Platform, std::string> make_platform() {
    auto environment = std::make_shared<PosixEnvironment>();
    auto files = std::make_shared<PosixFiles>();

    SimMachine machine = plausible_desktop();
    if (const auto path = environment->env("BRIVEL_SIM_WORLD")) {
        const auto text = files->read_file(*path);
        if (!text) return std::unexpected("BRIVEL_SIM_WORLD: can't read " + *path);
        auto read = read_world_file(*text);
        if (!read) return std::unexpected("BRIVEL_SIM_WORLD " + *path + ": " + read.error());
        // The registry is read when a command first needs it; a fault in it stops the start
        // all the same, as every other fault of the file does.
        if (auto registry = read_registry_world(*text); !registry)
            return std::unexpected("BRIVEL_SIM_WORLD " + *path + ": " + registry.error());
        machine = std::move(*read);
    }
    auto world = std::make_shared<SimWorld>(std::move(machine));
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
