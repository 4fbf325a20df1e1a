#include "platform/posix/sim_world_file.hpp"

#include <mutex>

#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/sim/world_reader.hpp"

namespace {
std::expected<std::shared_ptr<const SimWorldFile>, std::string> read_world_file_at(const std::string& path) {
    const auto text = PosixFiles().read_file(path);
    if (!text) return std::unexpected("BRIVEL_SIM_WORLD: can't read " + path);
    auto world = parse_world(*text);
    if (!world) return std::unexpected("BRIVEL_SIM_WORLD " + path + ": " + world.error());
    return std::make_shared<const SimWorldFile>(SimWorldFile{path, std::move(*world)});
}
}  // namespace

std::expected<std::shared_ptr<const SimWorldFile>, std::string> sim_world_file() {
    static std::mutex mutex;
    static std::optional<std::string> read_path;
    static std::expected<std::shared_ptr<const SimWorldFile>, std::string> reading;

    const auto path = PosixEnvironment().env("BRIVEL_SIM_WORLD");
    if (!path) return std::shared_ptr<const SimWorldFile>();
    const std::lock_guard lock(mutex);
    if (read_path != path) {
        reading = read_world_file_at(*path);
        read_path = path;
    }
    return reading;
}
