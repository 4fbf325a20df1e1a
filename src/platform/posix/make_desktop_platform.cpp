// Linux has no window in front to watch: the program runs on a simulated desktop, the one the
// world file describes, which the input file changes while it runs.
#include "platform/desktop_platform.hpp"
#include "platform/posix/desktop_input_watch.hpp"
#include "platform/posix/environment.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/sim/desktop_platform.hpp"
#include "platform/sim/world/desktop_world.hpp"

DesktopPlatform make_desktop_platform(std::function<void(const std::string&)> log) {
    LiveDesktopState state = plausible_live_desktop();
    // The start has refused a world whose desktop is faulty, so a fault here is only said.
    if (const auto file = sim_world_file(); file && *file) {
        auto read = read_sim_world(**file, [](const nlohmann::json& world) {
            return read_desktop_world(world, plausible_live_desktop());
        });
        if (read) state = std::move(*read);
        else log(read.error());
    }
    auto desktop = std::make_shared<LiveDesktop>(std::move(state));
    if (const auto input = PosixEnvironment().env("BRIVEL_SIM_INPUT")) follow_desktop_input(*input, desktop, log);
    return sim_desktop_platform(std::move(desktop));
}
