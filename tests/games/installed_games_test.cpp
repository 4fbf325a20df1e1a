/*
 * Runs the whole scan on simulated machines: registry keys, launcher files and environment go in,
 * and a list of games comes out, one for each name key and sorted by that key. The fixture machine
 * is copied to a scratch folder and read through drive letters, with a recorder that notes the
 * folders listed. The other machines are built in memory, each around one rule, such as a damaged
 * file, a file over the size bound or a path that leaves its library. The merge is also tested
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/installed_games.hpp"
#include "games/launcher_machine.hpp"
#include "games/recording_folders.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/sim/drive_folders.hpp"
#include "platform/sim/launcher_fixture.hpp"
#include "platform/sim/memory_folders.hpp"
#include "platform/sim/world/disk_world.hpp"
#include "platform/sim/world/registry_world.hpp"
#include "platform/world_text.hpp"

namespace {

// The fixture's drives as C: and D: of a simulated machine.
struct FixtureMachine {
    // Declared first so that it is made before the drives are copied into it and destroyed after
    // the disk that reads from it.
    ScratchFolder folder{"launchers"};
    std::shared_ptr<SimRegistry> registry;
    std::shared_ptr<RecordingFolders> disk;
    // With no variables given, the scan looks for ProgramData at C:\ProgramData.
    std::shared_ptr<Environment> environment = windows_environment({});

    FixtureMachine() {
        const launcher_machine::Roots roots{"C:", "D:"};
        launcher_machine::copy_drive("c", folder.path() / "c", roots);
        launcher_machine::copy_drive("d", folder.path() / "d", roots);
        auto read = read_world_text(launcher_machine::registry_world(roots), read_registry_world);
        EXPECT_TRUE(read) << read.error();
        // A failed EXPECT does not leave the constructor, so an empty registry stands in and
        // scan() still has one to dereference.
        registry = read.value_or(std::make_shared<SimRegistry>());
        // The recorder wraps the real drives, so a test can ask afterwards which folders the scan
        // listed.
        disk = std::make_shared<RecordingFolders>(std::make_shared<DriveFolders>(
            std::map<char, std::filesystem::path>{{'C', folder.path() / "c"}, {'D', folder.path() / "d"}}));
    }

    std::vector<GameEntry> scan() { return scan_installed_games({*registry, *disk, *environment}); }
};

// An entry with neither exe nor install folder, as the scan leaves a game whose files it cannot
// find.
GameEntry game(std::string name, std::string store) { return {std::move(name), std::nullopt, std::nullopt, std::move(store)}; }

}  // namespace

TEST(InstalledGames, EveryLauncherOfTheFixtureMachineGivesItsGamesOnceInKeyOrder) {
    FixtureMachine machine;
    std::vector<launcher_machine::Found> found;
    for (const auto& entry : machine.scan()) found.push_back({entry.name, entry.store, entry.exe});
    EXPECT_EQ(found, launcher_machine::found());
}

TEST(InstalledGames, EachSteamLibraryIsListedOnceAndSteamsOwnFirst) {
    FixtureMachine machine;
    // The games are not needed here; the scan runs for the folder listings it leaves in the
    // recorder.
    machine.scan();
    std::vector<std::string> libraries;
    for (const auto& folder : machine.disk->listed())
        if (folder.ends_with("steamapps")) libraries.push_back(folder);
    EXPECT_EQ(libraries, (std::vector<std::string>{R"(C:\Steam\steamapps)", R"(D:\Library\steamapps)"}));
}

TEST(InstalledGames, AMachineWithoutLaunchersHasNoGames) {
    SimRegistry registry;
    // The entry has no publisher, so it belongs to no store and is not taken for a game.
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Editor)",
                       "DisplayName", text_value("Text Editor"));
    MemoryFolders disk;
    disk.add_folder(R"(C:\ProgramData)");
    const auto environment = windows_environment({});
    EXPECT_EQ(scan_installed_games({registry, disk, *environment}), std::vector<GameEntry>{});
}

TEST(InstalledGames, EpicAndRiotLookUnderTheProgramDataTheEnvironmentNames) {
    SimRegistry registry;
    MemoryFolders disk;
    disk.add_file(R"(E:\Shared\Epic\EpicGamesLauncher\Data\Manifests\a.item)",
                  R"({"DisplayName": "Skylark", "AppCategories": ["games"]})");
    // The file is given no content, so the game is known by its product name, bacon, alone. In the
    // result it precedes Skylark because the list is sorted by name key, not by launcher.
    disk.add_file(R"(E:\Shared\Riot Games\Metadata\bacon\bacon.product_settings.yaml)");
    disk.add_file(R"(C:\ProgramData\Epic\EpicGamesLauncher\Data\Manifests\b.item)",
                  R"({"DisplayName": "Not Here", "AppCategories": ["games"]})");
    const auto environment = windows_environment({{"ProgramData", R"(E:\Shared)"}});
    EXPECT_EQ(scan_installed_games({registry, disk, *environment}),
              (std::vector<GameEntry>{game("Legends of Runeterra", "Riot"), game("Skylark", "Epic Games")}));
}

TEST(InstalledGames, AnUnreadableLibraryFileLeavesSteamsOwnFolder) {
    SimRegistry registry;
    registry.set_value(RegistryRoot::current_user, R"(Software\Valve\Steam)", "SteamPath", text_value("C:/Steam"));
    MemoryFolders disk;
    // The single byte \xff is not valid UTF-8 and spoils the whole file, even the well-formed path
    // line before it. D:\Lib is therefore not learned and "Other" stays unfound, while Steam's own
    // folder is scanned without the file's help.
    disk.add_file(R"(C:\Steam\steamapps\libraryfolders.vdf)", "\"path\" \"D:\\\\Lib\"\n\xff");
    disk.add_file(R"(C:\Steam\steamapps\appmanifest_1.acf)", "\"appid\" \"1\"\n\"name\" \"Own\"");
    disk.add_file(R"(D:\Lib\steamapps\appmanifest_2.acf)", "\"appid\" \"2\"\n\"name\" \"Other\"");
    const auto environment = windows_environment({});
    EXPECT_EQ(scan_installed_games({registry, disk, *environment}), std::vector<GameEntry>{game("Own", "Steam")});
}

TEST(InstalledGames, ASteamInstallFolderThatLeadsOutOfTheLibraryIsNoFolder) {
    SimRegistry registry;
    registry.set_value(RegistryRoot::current_user, R"(Software\Valve\Steam)", "SteamPath", text_value("C:/Steam"));
    MemoryFolders disk;
    const auto manifest = [&](const std::string& id, const std::string& installdir) {
        disk.add_file(R"(C:\Steam\steamapps\appmanifest_)" + id + ".acf",
                      "\"appid\" \"" + id + "\"\n\"name\" \"Game " + id + "\"\n\"installdir\" \"" + installdir + "\"");
    };
    // The doubled backslashes are the manifest's own escaping, so this reads as Game\Bin and stays
    // inside the common folder.
    manifest("1", R"(Game\\Bin)");
    manifest("2", R"(..\\..\\..\\Tools)");
    manifest("3", R"(C:\\Tools)");
    disk.add_file(R"(C:\Steam\steamapps\common\Game\Bin\game.exe)");
    disk.add_file(R"(C:\Tools\tool.exe)");
    const auto environment = windows_environment({});
    EXPECT_EQ(scan_installed_games({registry, disk, *environment}),
              (std::vector<GameEntry>{{"Game 1", "game.exe", R"(C:\Steam\steamapps\common\Game\Bin)", "Steam"},
                                      game("Game 2", "Steam"), game("Game 3", "Steam")}));
}

TEST(InstalledGames, ALauncherFileOver16MiBIsUnreadable) {
    SimRegistry registry;
    MemoryFolders disk;
    const std::string manifests = R"(C:\ProgramData\Epic\EpicGamesLauncher\Data\Manifests\)";
    const std::string manifest = R"({"DisplayName": "Skylark", "AppCategories": ["games"]})";
    // 16 times 1,048,576 is 16,777,216 bytes. at.item is padded to exactly that size and is read;
    // over.item exceeds it by the length of its JSON and is left out. Blanks after the JSON keep
    // both files well formed, so size alone decides.
    const std::size_t bound = std::size_t{16} << 20;
    disk.add_file(manifests + "at.item", manifest + std::string(bound - manifest.size(), ' '));
    disk.add_file(manifests + "over.item",
                  R"({"DisplayName": "Too Big", "AppCategories": ["games"]})" + std::string(bound, ' '));
    const auto environment = windows_environment({});
    EXPECT_EQ(scan_installed_games({registry, disk, *environment}), std::vector<GameEntry>{game("Skylark", "Epic Games")});
}

TEST(InstalledGamesMerge, TheFirstRecordOfANameKeyIsKeptWhole) {
    // Three records share the key halflife2. The Steam one comes first and is kept as it is,
    // without taking over the exe or folder of the second, so the order of collecting decides
    // which store a game shows. The two names without ASCII letters or digits share the empty key,
    // so the star's record is dropped although it has an exe.
    const std::vector<GameEntry> collected{
        {"Half-Life 2", std::nullopt, std::nullopt, "Steam"},
        {"Half Life 2", "hl2.exe", R"(C:\Games\HL2)", "Epic Games"},
        {"alan wake", std::nullopt, std::nullopt, "GOG"},
        {"Alan Wake 2", std::nullopt, std::nullopt, "Steam"},
        {"東方", std::nullopt, std::nullopt, "Steam"},
        {"Apex", std::nullopt, std::nullopt, "Epic Games"},
        {"★", "star.exe", std::nullopt, "GOG"},
        {"2XKO", std::nullopt, std::nullopt, "Riot"},
        {"HALF-LIFE 2!", std::nullopt, std::nullopt, "GOG"},
    };
    // Sorted by key, not by name: the empty key, 2xko, alanwake, alanwake2, apex, halflife2.
    // Digits come before letters, and the lower case of "alan wake" makes no difference.
    const std::vector<GameEntry> merged{
        {"東方", std::nullopt, std::nullopt, "Steam"},  // the empty key, first of its kind
        {"2XKO", std::nullopt, std::nullopt, "Riot"},
        {"alan wake", std::nullopt, std::nullopt, "GOG"},
        {"Alan Wake 2", std::nullopt, std::nullopt, "Steam"},
        {"Apex", std::nullopt, std::nullopt, "Epic Games"},
        {"Half-Life 2", std::nullopt, std::nullopt, "Steam"},
    };
    EXPECT_EQ(merge_by_name_key(collected), merged);
}

TEST(InstalledGames, ThePlausibleDesktopHasGamesOfThreeLaunchers) {
    SimRegistry registry;
    add_plausible_launcher_keys(registry);
    const auto disk = plausible_launcher_folders();
    const auto environment = windows_environment({});
    std::vector<std::pair<std::string, std::optional<std::string>>> found;
    for (const auto& entry : scan_installed_games({registry, *disk, *environment}))
        found.emplace_back(entry.name + " / " + entry.store, entry.exe);
    // The order is again that of the keys, from embervalley to oldlantern, so the two Steam games
    // stand between those of the other launchers.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::optional<std::string>>>{
                         {"Ember Valley / Epic Games", "embervalley.exe"},
                         {"Harbor Lights / Steam", "harborlights-win64-shipping.exe"},
                         {"Night Sky Racer / Steam", "nsr.exe"},
                         {"Old Lantern / GOG", "lantern.exe"},
                     }));
}
