#include "base/try.hpp"
#include "platform/posix/sim_world_file.hpp"
#include "platform/sim/launcher_fixture.hpp"
#include "platform/sim/world/disk_world.hpp"
#include "platform/windows_disk.hpp"

// Linux has no Windows drives: the program reads the simulated ones of the world it runs on.
std::expected<WindowsDisk, std::string> make_windows_disk() {
    const auto file = TRY(sim_world_file());
    if (!file) return WindowsDisk{plausible_launcher_folders(), windows_environment({})};
    return read_sim_world(*file, read_disk_world);
}
