#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/sim/disk_world.hpp"
#include "platform/sim/launcher_fixture.hpp"
#include "platform/windows_disk.hpp"

// Linux has no Windows drives: the program reads the simulated ones of the world it runs on.
std::expected<WindowsDisk, std::string> make_windows_disk() {
    const auto path = PosixEnvironment().env("BRIVEL_SIM_WORLD");
    if (!path) return WindowsDisk{plausible_launcher_folders(), windows_environment({})};
    const auto text = PosixFiles().read_file(*path);
    if (!text) return std::unexpected("BRIVEL_SIM_WORLD: can't read " + *path);
    auto disk = read_disk_world(*text);
    if (!disk) return std::unexpected("BRIVEL_SIM_WORLD " + *path + ": " + disk.error());
    return disk;
}
