/*
 * Builds a made-up machine with Steam, Epic and GOG games, split between an in-memory disk and
 * registry values. One function returns a new disk on each call, the other writes into the
 * caller's registry. They belong together: the Steam folder and the GOG paths in the registry name
 * places on that disk, so a path changed in one must change in the other.
 */
#include "platform/sim/launcher_fixture.hpp"

namespace {

constexpr const char* steam = R"(C:\Program Files (x86)\Steam)";

void add_steam_library(MemoryFolders& disk) {
    disk.add_file(std::string(steam) + R"(\steamapps\libraryfolders.vdf)", R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
	}
}
)");
    // The installdir has to equal the folder name under steamapps\common in the same library, or
    // the manifest would lead to no files.
    disk.add_file(std::string(steam) + R"(\steamapps\appmanifest_1846530.acf)", R"("AppState"
{
	"appid"		"1846530"
	"name"		"Night Sky Racer"
	"installdir"		"Night Sky Racer"
}
)");
    const std::string racer = std::string(steam) + R"(\steamapps\common\Night Sky Racer)";
    disk.add_file(racer + R"(\NSR.exe)", {}, 48'000'000);
    // A second exe beside the game's own, so a scan of this folder meets more than one candidate.
    disk.add_file(racer + R"(\UnityCrashHandler64.exe)", {}, 1'400'000);

    disk.add_file(R"(D:\SteamLibrary\steamapps\appmanifest_2210470.acf)", R"("AppState"
{
	"appid"		"2210470"
	"name"		"Harbor Lights"
	"installdir"		"HarborLights"
}
)");
    const std::string harbor = R"(D:\SteamLibrary\steamapps\common\HarborLights)";
    disk.add_file(harbor + R"(\HarborLights.exe)", {}, 300'000);
    // This exe lies several folders down, while a much smaller one at the top bears the plain game
    // name and another sits in the Engine folder.
    disk.add_file(harbor + R"(\HarborLights\Binaries\Win64\HarborLights-Win64-Shipping.exe)", {}, 92'000'000);
    disk.add_file(harbor + R"(\Engine\Binaries\Win64\CrashReportClient.exe)", {}, 20'000'000);
}

void add_epic_manifest(MemoryFolders& disk) {
    disk.add_file(R"(C:\ProgramData\Epic\EpicGamesLauncher\Data\Manifests\4F1A6C0E9B2D.item)", R"({
	"FormatVersion": 0,
	"bIsIncompleteInstall": false,
	"LaunchExecutable": "EmberValley/Binaries/Win64/EmberValley.exe",
	"DisplayName": "Ember Valley",
	"InstallLocation": "C:\\Program Files\\Epic Games\\EmberValley",
	"AppCategories": ["public", "games", "applications"]
}
)");
    // InstallLocation joined with LaunchExecutable, its slashes turned to backslashes. EmberValley
    // appears twice in a row because the launch path starts with a folder of that name too.
    disk.add_file(R"(C:\Program Files\Epic Games\EmberValley\EmberValley\Binaries\Win64\EmberValley.exe)", {},
                  64'000'000);
}

}  // namespace

std::shared_ptr<MemoryFolders> plausible_launcher_folders() {
    auto disk = std::make_shared<MemoryFolders>();
    add_steam_library(*disk);
    add_epic_manifest(*disk);
    disk->add_file(R"(C:\GOG Games\Old Lantern\lantern.exe)", {}, 12'000'000);
    return disk;
}

void add_plausible_launcher_keys(SimRegistry& registry) {
    // Steam writes its folder in lower case with forward slashes.
    registry.set_value(RegistryRoot::current_user, R"(Software\Valve\Steam)", "SteamPath",
                       text_value("c:/program files (x86)/steam"));
    const char* gog = R"(SOFTWARE\GOG.com\Games\1207658924)";
    // The GOG values name the 32-bit view explicitly, whereas SteamPath above leaves the view to
    // the default. The exe value must match the lantern.exe path on the disk.
    registry.set_value(RegistryRoot::local_machine, gog, "gameName", text_value("Old Lantern"), RegistryView::bits32);
    registry.set_value(RegistryRoot::local_machine, gog, "exe", text_value(R"(C:\GOG Games\Old Lantern\lantern.exe)"),
                       RegistryView::bits32);
    registry.set_value(RegistryRoot::local_machine, gog, "path", text_value(R"(C:\GOG Games\Old Lantern)"),
                       RegistryView::bits32);
}
