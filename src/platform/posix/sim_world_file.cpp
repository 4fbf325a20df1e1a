/*
 * Turns the path in BRIVEL_SIM_WORLD into one parsed, read-only world that its callers share. The
 * last outcome is kept in a static beside its path.
 */
#include "platform/posix/sim_world_file.hpp"

#include "base/guarded.hpp"
#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
#include "platform/sim/world/world_reader.hpp"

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
    struct Read {
        std::optional<std::string> path;
        std::expected<std::shared_ptr<const SimWorldFile>, std::string> world;
    };
    static Guarded<Read> last;

    const auto path = PosixEnvironment().env("BRIVEL_SIM_WORLD");
    if (!path) return std::shared_ptr<const SimWorldFile>();
    return last.with([&](Read& r) {
        // A failed reading is kept too, so a file mended under the same path is not read again;
        // naming another path replaces it. The path is stored last, so a reading that throws does
        // not count as done.
        if (r.path != path) {
            r.world = read_world_file_at(*path);
            r.path = path;
        }
        return r.world;
    });
}
