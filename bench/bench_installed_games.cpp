// The installed-games scan over 200 games across the six sources, with 20,000 files in their
// install folders: once over a disk in memory (the scan's own work), once over folders of
// this machine's disk (listings and reads as the simulated drives make them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "games/installed_games.hpp"
#include "platform/sim/drive_folders.hpp"
#include "platform/sim/memory_folders.hpp"
#include "platform/sim/registry.hpp"
#include "platform/sim/world/disk_world.hpp"

namespace {

constexpr int games = 200;
constexpr int files = 20'000;
constexpr const char* uninstall = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\)";
// Indexed by i - 120, so the four entries serve games 120 to 123; a wider Riot range in build
// needs more entries here.
constexpr std::array<const char*, 4> riot_ids{"league_of_legends", "bacon", "lion", "valorant"};
constexpr std::array<const char*, 5> publishers{"Electronic Arts", "Blizzard Entertainment", "Battlestate Games",
                                                "Mojang", "Activision"};

// Where a file or folder goes, whichever disk holds it.
struct Builder {
    // `size` is given apart from `content`, so an exe can be declared at 90,000,000 bytes with no
    // content at all. The memory disk is given no size when it is 0; the real disk ignores it and
    // writes just the content.
    std::function<void(const std::string& path, const std::string& content, uint64_t size)> file;
    SimRegistry& registry;
};

std::string title(int i) { return "Game Number " + std::to_string(i) + " of the Bench"; }

// Games 0-79 on Steam (two libraries), 80-119 Epic, 120-123 Riot, 124-148 Ubisoft,
// 149-173 GOG, 174-199 the uninstall list. Riot games have no folder; the others share the
// files, some in folders the walk never enters.
void build(Builder& b) {
    b.registry.set_value(RegistryRoot::current_user, R"(Software\Valve\Steam)", "SteamPath", text_value("C:/Steam"));
    // Lists the two libraries the Steam games are spread over, with the backslashes doubled inside
    // the quoted text; these paths must stay equal to the `library` strings in the loop.
    b.file(R"(C:\Steam\steamapps\libraryfolders.vdf)",
           "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Steam\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t"
           "\"D:\\\\Library\"\n\t}\n}\n",
           0);
    std::vector<std::string> folders;
    for (int i = 0; i < games; ++i) {
        const std::string n = std::to_string(i), name = title(i);
        std::string folder;
        if (i < 80) {
            // Even games go to C:\Steam and odd ones to D:\Library, 40 each. Game 5 gets
            // D:\Library\steamapps\appmanifest_5.acf, whose installdir G5 matches the folder
            // D:\Library\steamapps\common\G5.
            const std::string library = i % 2 ? R"(D:\Library)" : R"(C:\Steam)";
            b.file(library + R"(\steamapps\appmanifest_)" + n + ".acf",
                   "\"AppState\"\n{\n\t\"appid\"\t\t\"" + n + "\"\n\t\"name\"\t\t\"" + name + "\"\n\t\"installdir\"\t\t\"G" + n +
                       "\"\n}\n",
                   0);
            folder = library + R"(\steamapps\common\G)" + n;
        } else if (i < 120) {
            folder = R"(C:\Epic\G)" + n;
            // Four backslashes in this source are two in the JSON and one once parsed, so game
            // 80's location reads C:\Epic\G80, the same as `folder`.
            b.file(R"(C:\ProgramData\Epic\EpicGamesLauncher\Data\Manifests\)" + n + ".item",
                   "{\"DisplayName\": \"" + name + "\", \"AppCategories\": [\"games\", \"applications\"], "
                   "\"InstallLocation\": \"C:\\\\Epic\\\\G" + n + "\", \"LaunchExecutable\": \"Launcher/Start.exe\"}",
                   0);
        } else if (i < 124) {
            const std::string id = riot_ids[static_cast<std::size_t>(i - 120)];
            b.file(std::string(R"(C:\ProgramData\Riot Games\Metadata\)") + id + ".live\\" + id + ".live.product_settings.yaml", "", 0);
            // Passes over the exe files and the push below, so `folders` ends with 196 entries,
            // not 200.
            continue;
        } else if (i < 149) {
            // This record holds a path and no title, so the title is carried by the folder's own
            // name.
            folder = R"(C:\Ubisoft\)" + name;
            b.registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Ubisoft\Launcher\Installs\)" + n, "InstallDir",
                                 text_value(folder + "\\"), RegistryView::bits32);
        } else if (i < 174) {
            folder = R"(C:\GOG Games\G)" + n;
            const std::string key = R"(SOFTWARE\GOG.com\Games\)" + n;
            b.registry.set_value(RegistryRoot::local_machine, key, "gameName", text_value(name), RegistryView::bits32);
            b.registry.set_value(RegistryRoot::local_machine, key, "path", text_value(folder), RegistryView::bits32);
        } else {
            folder = R"(C:\Games\G)" + n;
            const std::string key = uninstall + n;
            b.registry.set_value(RegistryRoot::local_machine, key, "DisplayName", text_value(name));
            b.registry.set_value(RegistryRoot::local_machine, key, "Publisher",
                                 text_value(publishers[static_cast<std::size_t>(i) % publishers.size()]));
            b.registry.set_value(RegistryRoot::local_machine, key, "InstallLocation", text_value(folder));
        }
        b.file(folder + R"(\Binaries\Win64\G)" + n + "-Win64-Shipping.exe", "", 90'000'000);
        b.file(folder + R"(\G)" + n + ".exe", "", 400'000);
        b.file(folder + R"(\UnityCrashHandler64.exe)", "", 1'000'000);
        folders.push_back(folder);
    }
    const std::array<const char*, 4> places{R"(\Data\Paks\)", R"(\Binaries\Win64\)", R"(\Engine\Binaries\)", R"(\)"};
    // Each folder has its three exe files already, 196 * 3 = 588, so f runs from 588 to 19,999 and
    // adds 19,412 files. That makes 20,000 in the install folders, launcher manifests not counted.
    for (int f = static_cast<int>(folders.size()) * 3; f < files; ++f) {
        const std::string& folder = folders[static_cast<std::size_t>(f) % folders.size()];
        // The place changes every seven files. As 196 is a multiple of 7 * 4, a folder meets the
        // same place on every round: files 588 and 784 both go to folder 0 under \Data\Paks\.
        b.file(folder + places[static_cast<std::size_t>(f / 7) % places.size()] + "part" + std::to_string(f) + ".pak", "",
               1'000);
    }
}

void scan_repeatedly(benchmark::State& state, Registry& registry, FolderReader& disk) {
    const auto environment = windows_environment({});
    std::size_t found = 0;
    // The registry and the disk are filled before this loop, so their making is not timed. The
    // count of the last pass becomes a counter, which shows whether the two benchmarks find
    // equally many games.
    for (auto _ : state) {
        auto games = scan_installed_games({registry, disk, *environment});
        found = games.size();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(found);
}

void ScanInMemory(benchmark::State& state) {
    SimRegistry registry;
    MemoryFolders disk;
    Builder builder{[&](const std::string& path, const std::string& content, uint64_t size) {
                        disk.add_file(path, content, size ? std::optional(size) : std::nullopt);
                    },
                    registry};
    build(builder);
    scan_repeatedly(state, registry, disk);
}
BENCHMARK(ScanInMemory)->Unit(benchmark::kMillisecond);

void ScanOnDisk(benchmark::State& state) {
    // The random suffix keeps two runs from sharing a folder, which matters because the whole tree
    // is removed at the end.
    const auto root = std::filesystem::temp_directory_path() / ("brivel-bench-games-" + std::to_string(std::random_device{}()));
    SimRegistry registry;
    Builder builder{[&](const std::string& path, const std::string& content, uint64_t) {
                        std::string relative = path;
                        std::ranges::replace(relative, '\\', '/');
                        // Setting bit 0x20 makes an ASCII capital lower case, and substr(3) drops
                        // the drive, colon and slash: C:\Epic\G80\G80.exe lands in
                        // c/Epic/G80/G80.exe under root. The DriveFolders map below relies on
                        // these lower-case names.
                        const auto target = root / std::string(1, static_cast<char>(relative[0] | 0x20)) / relative.substr(3);
                        // An ofstream creates a file but not its folders, so they have to exist
                        // first.
                        std::filesystem::create_directories(target.parent_path());
                        std::ofstream(target, std::ios::binary) << content;
                    },
                    registry};
    build(builder);
    DriveFolders disk({{'C', root / "c"}, {'D', root / "d"}});
    scan_repeatedly(state, registry, disk);
    std::filesystem::remove_all(root);
}
BENCHMARK(ScanOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
