// An Epic Games launcher manifest as the installed-games scan reads it from ProgramData: at
// most one game, the launcher's, with an exe that is a bare lower-cased file name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/lower_case.hpp"
#include "fuzz_check.hpp"
#include "games/launcher_data_sources.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/memory_folders.hpp"
#include "platform/sim/registry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    SimRegistry registry;
    MemoryFolders folders;
    folders.add_file(R"(C:\ProgramData\Epic\EpicGamesLauncher\Data\Manifests\0A1B.item)",
                     std::string(reinterpret_cast<const char*>(data), size));
    FixedEnvironment environment({}, std::nullopt);
    GameScanMachine machine{registry, folders, environment};
    std::vector<GameEntry> found;
    add_epic_games(machine, found);
    fuzz_check(found.size() <= 1, "one manifest gives at most one game");
    for (const auto& game : found) {
        fuzz_check(game.store == "Epic Games", "a game found in a manifest is the Epic Games launcher's");
        if (!game.exe) continue;
        fuzz_check(!game.exe->empty() && game.exe->find_first_of("\\/") == std::string::npos,
                   "the exe is a bare file name");
        fuzz_check(to_lower_case(*game.exe) == *game.exe, "the exe is lower-cased");
    }
    return 0;
}
