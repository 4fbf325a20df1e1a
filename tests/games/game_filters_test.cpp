/*
 * Tables of names, publishers and paths pin the text rules behind the game scan: what is no game,
 * which store an uninstall entry belongs to, which exe a path names and which exes are tools. The
 * last two tests cover the name key, the initials and the fixed exe table, which is looked up by a
 * key in the form that game_name_key gives. The functions called here take text, and in one case
 * an id, so no disk or registry is set up.
 */
#include <gtest/gtest.h>

#include "games/game_exe.hpp"
#include "games/game_filters.hpp"
#include "games/game_names.hpp"

TEST(GameFilters, SteamToolsRuntimesAndSoundtracksAreNoGames) {
    struct Case {
        uint32_t id;
        const char* name;
        bool tool;
    };
    // Either the id or the name is enough to make a tool: 1070560 is one even when called
    // "Anything", while Proton 8.0 is caught by a word in its name.
    const Case cases[] = {
        {431960, "Wallpaper Engine", true},   // by its id, whatever the name
        {1070560, "Anything", true},
        {10, "Counter-Strike", false},
        {11, "Source SDK", true},             // " sdk" with its blank
        {12, "MySDK", false},                 // SDK right after a letter
        {13, "Proton 8.0", true},
        {14, "Game of PROTONS", true},        // contains "proton", lower-cased
        {15, "Steam Linux Runtime - Soldier", true},
        {16, "Some Game Soundtrack", true},
        {17, "Dedicated Server Tool", true},
        {18, "SteamVR", true},
        {19, "Steamworks Common Redistributables", true},
        {20, "Half-Life 2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_steam_non_game(c.id, c.name), c.tool);
    }
}

TEST(GameFilters, UninstallEntriesBelongToAStoreByTheirPublisher) {
    struct Case {
        const char* name;
        const char* publisher;
        std::optional<std::string> store;
    };
    // The name can rule an entry out before its publisher counts, as with the two Roblox entries,
    // where Player gets a store and Studio none. Publishers match by a part and in any case:
    // "Electronic Arts Inc." and "ACTIVISION" both do. An empty publisher gives no store.
    const Case cases[] = {
        {"EA app", "Electronic Arts", std::nullopt},  // the name holds "ea app"
        {"Star Racers", "Electronic Arts Inc.", "EA app"},
        {"Frost Giants", "ACTIVISION", "Battle.net"},
        {"Frost Giants", "Blizzard Entertainment", "Battle.net"},
        {"Cold Front", "Battlestate Games", "BSG Launcher"},
        {"Roblox Player for alex", "Roblox Corporation", "Roblox"},
        {"Blocks", "Mojang", "Minecraft"},
        {"Blocks", "Microsoft Studios", "Minecraft"},
        {"Game Launcher", "Electronic Arts", std::nullopt},  // "launcher", whatever the publisher
        {"Star Racers Uninstall", "Electronic Arts", std::nullopt},
        {"Roblox Studio for alex", "Roblox Corporation", std::nullopt},
        {"Text Editor", "Some Vendor", std::nullopt},
        {"Star Racers", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.publisher);
        EXPECT_EQ(store_from_publisher(c.name, c.publisher), c.store);
    }
}

TEST(GameFilters, ALaunchersExePathGivesItsLowerCasedFileName) {
    struct Case {
        const char* path;
        std::optional<std::string> exe;
    };
    // The first path loses its outer blanks and tab, then its quotes, then everything up to the
    // last separator, which leaves Star.EXE and in lower case star.exe. Blanks are trimmed before
    // the path is cut, so the one in " star.exe" survives. Either slash separates, and a file
    // named exe without the dot is refused.
    const Case cases[] = {
        {" \t\"C:\\Games\\Star\\Star.EXE\"  ", "star.exe"},
        {"Binaries/Win64/Game.exe", "game.exe"},
        {"C:\\Games\\run.bat", std::nullopt},
        {"", std::nullopt},
        {".exe", ".exe"},
        {"C:\\Games\\ star.exe", " star.exe"},  // a blank after the last separator stays
        {"C:\\Games\\star", std::nullopt},      // ".exe" is never added
        {"C:\\Games\\ÉTOILE.EXE", "étoile.exe"},
        {"C:\\Games\\exe", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(exe_name_from_path(c.path), c.exe);
    }
}

TEST(GameFilters, ToolExesAreSkippedByTheWordsTheyHold) {
    struct Case {
        const char* name;
        bool skipped;
    };
    // A word counts anywhere in the name and in any case, so dispatcher.exe is skipped for the
    // letters in its middle.
    const Case cases[] = {
        {"UnityCrashHandler64.exe", true}, {"dispatcher.exe", true},  // holds "patch"
        {"star.exe", false},               {"GameLauncher.exe", true},
        {"vc_redist.x64.exe", true},       {"unins000.exe", true},
        {"CEFProcess.exe", true},          {"BEService.exe", true},
        {"start_protected_game.exe", true}, {"nsr.exe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_skipped_exe(c.name), c.skipped);
    }
}

TEST(GameNames, TheKeyAndTheInitialsTakeAsciiLettersAndDigitsOnly) {
    struct Case {
        const char* name;
        const char* key;
        const char* initials;
    };
    // The key joins all ASCII letters and digits, so "Half-Life 2" and "Half Life 2" become one
    // game. The initials take the first character of each unbroken run: Night, Sky, Racer and 2
    // give nsr2, while 2XKO is a single run and gives 2. A name without such characters gives two
    // empty texts.
    const Case cases[] = {
        {"Night-Sky: Racer 2", "nightskyracer2", "nsr2"},
        {"Half-Life 2", "halflife2", "hl2"},
        {"Half Life 2", "halflife2", "hl2"},
        {"2XKO", "2xko", "2"},
        {"Pokémon Arena", "pokmonarena", "pma"},  // é ends a run
        {"東方 プロジェクト", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game_name_key(c.name), c.key);
        EXPECT_EQ(name_initials(c.name), c.initials);
    }
}

// The whole key has to match, so a sequel such as valorant2 does not get the exe of the first
// game.
TEST(GameNames, FiveGamesHaveAFixedExe) {
    EXPECT_EQ(known_game_exe("valorant"), "valorant-win64-shipping.exe");
    EXPECT_EQ(known_game_exe("leagueoflegends"), "league of legends.exe");
    EXPECT_EQ(known_game_exe("roblox"), "robloxplayerbeta.exe");
    EXPECT_EQ(known_game_exe("assettocorsa"), "acs.exe");
    EXPECT_EQ(known_game_exe("fortnite"), "fortniteclient-win64-shipping.exe");
    EXPECT_EQ(known_game_exe("Valorant"), std::nullopt);  // keys are already lower case
    EXPECT_EQ(known_game_exe("valorant2"), std::nullopt);
}
