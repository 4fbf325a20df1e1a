/*
 * Checks how a game gets its exe: candidates are scored by name and then size, a bounded walk
 * collects them from the install folder, and a final choice asks a fixed table and the launcher
 * before it falls back on that walk. Except in the last test the disk lives in memory and lists
 * entries in the order they were added, so the order of the add_file calls is part of what is
 * expected. The last test walks real folders and symbolic links through a drive letter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "games/game_exe.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/sim/drive_folders.hpp"
#include "platform/sim/memory_folders.hpp"

namespace {

constexpr const char* game = R"(C:\Games\Night Sky Racer)";

std::string in_game(const std::string& rest) { return std::string(game) + "\\" + rest; }

// Keeps the candidates' order, so a comparison with the result checks the order of the walk too.
std::vector<std::string> names_of(const std::vector<ExeCandidate>& candidates) {
    std::vector<std::string> names;
    for (const auto& candidate : candidates) names.push_back(candidate.file_name);
    return names;
}

}  // namespace

TEST(GameExeScore, AShippingBuildThenANameMatchThenTheLargest) {
    struct Case {
        const char* what;
        const char* name;
        std::vector<ExeCandidate> candidates;
        std::optional<std::string> chosen;
    };
    // The name decides before the size does. For "Racer" at equal score all three stems hold the
    // key, so the sizes 5, 6 and 4 decide and racer2.exe wins. "ns" is the initials of Night Sky,
    // but at two characters it scores nothing and big.exe wins with 99 over 10.
    const Case cases[] = {
        {"a small shipping build beats a large game.exe", "Star Game",
         {{"game-win64-shipping.exe", 1'000'000}, {"game.exe", 80'000'000}}, "game-win64-shipping.exe"},
        {"a stem equal to the initials beats a larger tool", "Night Sky Racer",
         {{"tool.exe", 90'000'000}, {"nsr.exe", 1'000}}, "nsr.exe"},
        {"a stem the key holds", "Night Sky Racer", {{"racer.exe", 10}, {"big.exe", 99}}, "racer.exe"},
        {"a stem that holds the key", "Racer", {{"racerx64.exe", 10}, {"big.exe", 99}}, "racerx64.exe"},
        {"a stem of two characters earns nothing", "Night Sky", {{"ns.exe", 10}, {"big.exe", 99}}, "big.exe"},
        {"a name without ASCII letters matches no stem", "東方", {{"abc.exe", 10}, {"big.exe", 99}}, "big.exe"},
        {"of two equals the later one", "Night Sky Racer", {{"one.exe", 5}, {"two.exe", 5}}, "two.exe"},
        {"at equal score the larger", "Racer", {{"racer.exe", 5}, {"racer2.exe", 6}, {"racer3.exe", 4}}, "racer2.exe"},
        {"tools never count", "Racer", {{"unitycrashhandler64.exe", 99}, {"racer.exe", 1}}, "racer.exe"},
        {"only tools", "Racer", {{"unins000.exe", 99}, {"setup.exe", 1}}, std::nullopt},
        {"no candidates", "Racer", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(prefer_shipping_exe(c.candidates, c.name), c.chosen);
    }
}

// The game's folder is depth 0 and a\b\c is depth 3, so z3.exe is listed and z4.exe, one folder
// deeper, is not. z3.exe is added before z1.exe but comes after it, because the walk finishes a
// level before it goes down.
TEST(GameExeWalk, ListsFoldersDownToDepthThreeBreadthFirst) {
    MemoryFolders disk;
    disk.add_file(in_game("z0.exe"), {}, 7);
    disk.add_file(in_game(R"(a\b\c\z3.exe)"));
    disk.add_file(in_game(R"(a\b\c\d\z4.exe)"));
    disk.add_file(in_game(R"(a\z1.exe)"));
    disk.add_file(in_game(R"(a\b\z2.EXE)"));
    disk.add_file(in_game("readme.txt"));
    disk.add_file(in_game(".exe"));  // an exe's name, however short
    disk.add_file(in_game("ÉCRAN.EXE"));
    const auto found = find_game_exes(disk, game);
    EXPECT_EQ(names_of(found), (std::vector<std::string>{"z0.exe", ".exe", "écran.exe", "z1.exe", "z2.exe", "z3.exe"}));
    EXPECT_EQ(found.front().size, 7u);
}

TEST(GameExeWalk, NeverEntersTheFoldersOfInstallersAndEngines) {
    MemoryFolders disk;
    for (const char* folder : {"Engine", "CONTENT", "_CommonRedist", "redist", "DirectX", "__Installer", "Support",
                               "EasyAntiCheat", "BattlEye"})
        disk.add_file(in_game(std::string(folder) + R"(\hidden.exe)"));
    // The whole folder name has to match: Engine2 merely begins with a skipped name and is
    // entered.
    disk.add_file(in_game(R"(Engine2\seen.exe)"));
    disk.add_file(in_game(R"(Binaries\Engine\deep.exe)"));  // the name counts at every depth
    EXPECT_EQ(names_of(find_game_exes(disk, game)), std::vector<std::string>{"seen.exe"});
}

TEST(GameExeWalk, ExaminesAtMost3000EntriesAndKeepsWhatItFound) {
    MemoryFolders disk;
    disk.add_file(in_game("first.exe"));
    // first.exe is entry 1 and these are entries 2 to 2999, so files that are no exe use up the
    // budget as well.
    for (int i = 0; i < 2998; ++i) disk.add_file(in_game("file" + std::to_string(i) + ".txt"));
    disk.add_file(in_game("last.exe"));    // the 3000th entry
    disk.add_file(in_game("beyond.exe"));  // the 3001st ends the walk
    disk.add_file(in_game(R"(sub\deeper.exe)"));
    EXPECT_EQ(names_of(find_game_exes(disk, game)), (std::vector<std::string>{"first.exe", "last.exe"}));
}

TEST(GameExeWalk, TheBudgetCountsFoldersAndFilesOverTheWholeWalk) {
    MemoryFolders disk;
    for (int i = 0; i < 1000; ++i) disk.add_file(in_game(R"(one\)" + std::to_string(i) + ".txt"));
    // With its exe this folder holds 1999 entries and the other 1000, so a count begun anew in
    // each folder would still find counted.exe. Leaving out the two folders themselves would too,
    // as it would make 2999.
    for (int i = 0; i < 1998; ++i) disk.add_file(in_game(R"(two\)" + std::to_string(i) + ".txt"));
    disk.add_file(in_game(R"(two\counted.exe)"));  // entry 2 + 1000 + 1999 = 3001
    EXPECT_EQ(names_of(find_game_exes(disk, game)), std::vector<std::string>{});
}

TEST(GameExeWalk, AFolderThatCannotBeOpenedOrBreaksOffGivesWhatItGave) {
    MemoryFolders disk;
    disk.add_file(in_game(R"(locked\inside.exe)"));
    disk.refuse_listing(in_game("locked"));
    disk.add_file(in_game(R"(broken\before.exe)"));
    disk.add_file(in_game(R"(broken\after.exe)"));
    // The listing ends after one entry, so before.exe is kept and after.exe is lost. Neither this
    // nor the refused folder ends the walk, which goes on to the next folder.
    disk.break_listing(in_game("broken"), 1);
    disk.add_file(in_game(R"(fine\game.exe)"));
    EXPECT_EQ(names_of(find_game_exes(disk, game)), (std::vector<std::string>{"before.exe", "game.exe"}));
    EXPECT_EQ(find_game_exes(disk, R"(C:\Games\Missing)"), std::vector<ExeCandidate>{});
    EXPECT_EQ(find_game_exes(disk, ""), std::vector<ExeCandidate>{});
}

TEST(GameExeWalk, LinksAreNeverEnteredButALinkToAFileIsAnExe) {
    MemoryFolders disk;
    disk.add_link(in_game("Symlinked"), true);
    disk.add_link(in_game("Joined"), true, true);
    disk.add_link(in_game("shortcut.exe"), false);
    disk.add_link(in_game("folder.exe"), true);  // a link of any kind with an exe's name
    disk.add_file(in_game(R"(real\game.exe)"));
    EXPECT_EQ(names_of(find_game_exes(disk, game)),
              (std::vector<std::string>{"shortcut.exe", "folder.exe", "game.exe"}));
}

TEST(GameExeChoice, TheFixedTableThenTheLaunchersExeThenTheWalk) {
    MemoryFolders disk;
    disk.add_file(in_game("nsr.exe"));
    disk.add_file(R"(C:\Games\Valorant\other.exe)");
    struct Case {
        const char* what;
        GameEntry entry;
        std::optional<std::string> exe;
    };
    // given.exe stands although its folder holds nsr.exe, whose stem is the initials of the name:
    // the launcher's exe is not weighed against the disk.
    const Case cases[] = {
        {"the fixed table over the launcher's exe", {"VALORANT", "valorant.exe", R"(C:\Games\Valorant)", "Riot"},
         "valorant-win64-shipping.exe"},
        {"the fixed table without a folder", {"League of Legends", std::nullopt, std::nullopt, "Riot"},
         "league of legends.exe"},
        {"the launcher's exe, unwalked", {"Night Sky Racer", "given.exe", game, "Epic Games"}, "given.exe"},
        {"the walk", {"Night Sky Racer", std::nullopt, game, "Steam"}, "nsr.exe"},
        {"no folder, no exe", {"Night Sky Racer", std::nullopt, std::nullopt, "Steam"}, std::nullopt},
        {"a folder without exes", {"Night Sky Racer", std::nullopt, R"(C:\Nowhere)", "Steam"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // choose_game_exe writes into the entry it gets, so it works on a copy and the case keeps
        // the values to compare with.
        GameEntry entry = c.entry;
        choose_game_exe(disk, entry);
        EXPECT_EQ(entry.exe, c.exe);
        EXPECT_EQ(entry.name, c.entry.name);
        EXPECT_EQ(entry.install_folder, c.entry.install_folder);
    }
}

TEST(GameExeWalk, AFolderLoopOfRealLinksStaysWithinTheWalksBounds) {
    ScratchFolder folder("walk-loop");
    const auto root = folder.path() / "Games" / "Loop";
    std::filesystem::create_directories(root / "sub");
    // The temporary stream closes at the end of this statement, so both bytes are in the file
    // before the walk reads its size.
    std::ofstream(root / "sub" / "game.exe") << "MZ";
    std::error_code error;
    // This link leads back to the game's folder and the next one to a folder above it, so a walk
    // that followed them would meet its own start again. Each link is tried only if the one before
    // succeeded, which keeps the first error for the skip message.
    std::filesystem::create_directory_symlink(root, root / "sub" / "back", error);
    if (!error) std::filesystem::create_directory_symlink(folder.path(), root / "up", error);
    if (!error) std::filesystem::create_symlink(root / "sub" / "game.exe", root / "copy.exe", error);
    if (error) GTEST_SKIP() << "this machine makes no symbolic links: " << error.message();

    DriveFolders disk({{'C', folder.path()}});
    // The path is found although its case differs from that of the folders made above. The link
    // copy.exe has size 0, not the 2 bytes of its target, and game.exe appears once despite the
    // loops.
    const auto found = find_game_exes(disk, R"(C:\games\LOOP)");
    EXPECT_EQ(found, (std::vector<ExeCandidate>{{"copy.exe", 0}, {"game.exe", 2}}));
}
