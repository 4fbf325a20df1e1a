// The simulated Windows disk: drive letters over this machine's folders, and the world
// file's drives and environment.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scratch_folder.hpp"
#include "platform/sim/drive_folders.hpp"
#include "platform/sim/world/disk_world.hpp"
#include "platform/world_text.hpp"

namespace {

std::vector<FolderEntry> listing(FolderReader& disk, std::string_view folder, ListingEnd want = ListingEnd::complete) {
    std::vector<FolderEntry> entries;
    EXPECT_EQ(disk.list(folder, [&](const FolderEntry& e) {
        entries.push_back(e);
        return true;
    }), want);
    return entries;
}

std::vector<std::string> names(const std::vector<FolderEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

struct DiskFixture : ::testing::Test {
    ScratchFolder folder{"sim-disk"};
    // The relative path is UTF-8, whatever the system's code page.
    void write(const std::string& relative, const std::string& content) {
        const auto path = folder.path() / std::filesystem::path(std::u8string(relative.begin(), relative.end()));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
};

}  // namespace

using SimDisk = DiskFixture;

TEST_F(SimDisk, NamesMatchWhateverTheirAsciiCaseOnMappedDrivesOnly) {
    write("c/Games/Star/Star.exe", "MZ12");
    write("c/Games/zeta.txt", "z");
    write("c/Games/Alpha/readme.txt", "");
    write("c/Games/Éclair/x.txt", "");
#ifndef _WIN32
    write(R"(c/Games/..\..\up.exe)", "");  // a Linux name that no Windows name can be
#endif
    DriveFolders disk({{'C', folder.path() / "c"}});

    EXPECT_EQ(disk.read_file(R"(c:\GAMES\star\STAR.EXE)", 100), "MZ12");
    EXPECT_EQ(disk.read_file(R"(C:/Games/Star/Star.exe)", 100), "MZ12");
    EXPECT_EQ(disk.read_file(R"(C:\Games\Star\..\Star\.\Star.exe)", 100), "MZ12");
#ifndef _WIN32  // a Windows disk below the simulated one matches every letter's case itself
    EXPECT_EQ(disk.read_file(R"(C:\Games\éclair\x.txt)", 100), std::nullopt) << "only ASCII letters match any case";
#endif
    EXPECT_EQ(disk.read_file(R"(D:\Games\Star\Star.exe)", 100), std::nullopt) << "D: is no drive";
    EXPECT_EQ(disk.read_file(R"(Games\Star\Star.exe)", 100), std::nullopt);
    EXPECT_TRUE(disk.exists(R"(C:\GAMES\Alpha)"));
    EXPECT_TRUE(disk.exists(R"(C:\)"));
    EXPECT_FALSE(disk.exists(R"(C:\Games\Beta)"));
    EXPECT_FALSE(disk.exists(""));

    const auto games = listing(disk, R"(C:\games)");
    EXPECT_EQ(names(games), (std::vector<std::string>{"Alpha", "Star", "zeta.txt", "Éclair"}));
    EXPECT_EQ(games[0].attributes, file_attribute::directory);
    EXPECT_EQ(games[2].attributes, file_attribute::archive);
    EXPECT_EQ(games[2].size, 1u);
    listing(disk, R"(C:\Games\zeta.txt)", ListingEnd::cannot_open);
    listing(disk, R"(C:\Nowhere)", ListingEnd::cannot_open);
    listing(disk, "", ListingEnd::cannot_open);
}

TEST_F(SimDisk, ASymbolicLinkIsANameSurrogateReparsePoint) {
    write("c/Games/Star/Star.exe", "MZ");
    std::error_code error;
    std::filesystem::create_directory_symlink(folder.path() / "c" / "Games" / "Star", folder.path() / "c" / "Games" / "Joined", error);
    if (!error) std::filesystem::create_symlink(folder.path() / "c" / "Games" / "Star" / "Star.exe", folder.path() / "c" / "Games" / "Linked.exe", error);
    if (error) GTEST_SKIP() << "this machine makes no symbolic links: " << error.message();
    DriveFolders disk({{'C', folder.path() / "c"}});
    const auto games = listing(disk, R"(C:\Games)");
    ASSERT_EQ(names(games), (std::vector<std::string>{"Joined", "Linked.exe", "Star"}));
    EXPECT_EQ(games[0].attributes, file_attribute::reparse_point | file_attribute::directory);
    EXPECT_EQ(games[0].reparse_tag, reparse_tag::symlink);
    EXPECT_NE(games[0].reparse_tag & reparse_tag::name_surrogate_bit, 0u);
    EXPECT_EQ(games[1].attributes, file_attribute::reparse_point);
    EXPECT_EQ(games[1].size, 0u);
}

TEST_F(SimDisk, AWholeFileReadHasABound) {
    write("c/big.txt", std::string(1000, 'x'));
    DriveFolders disk({{'C', folder.path() / "c"}});
    EXPECT_EQ(disk.read_file(R"(C:\big.txt)", 1000), std::string(1000, 'x'));
    EXPECT_EQ(disk.read_file(R"(C:\big.txt)", 999), std::nullopt);
    EXPECT_EQ(disk.read_file(R"(C:\)", 1000), std::nullopt);
}

TEST_F(SimDisk, TheWorldFileMapsDrivesAndGivesTheEnvironment) {
    write("d/Games/a.txt", "A");
    const nlohmann::json world{{"drives", {{"d:", (folder.path() / "d").string()}}}, {"environment", {{"Other", "1"}}}};
    const auto disk = read_world_text(world.dump(), read_disk_world);
    ASSERT_TRUE(disk) << disk.error();
    EXPECT_EQ(disk->folders->read_file(R"(D:\Games\a.txt)", 10), "A");
    EXPECT_EQ(disk->environment->env("ProgramData"), R"(C:\ProgramData)");
    EXPECT_EQ(disk->environment->env("Other"), "1");

    const auto moved = read_world_text(R"({"environment": {"ProgramData": "E:\\Data"}})", read_disk_world);
    ASSERT_TRUE(moved) << moved.error();
    EXPECT_EQ(moved->environment->env("ProgramData"), R"(E:\Data)");
    EXPECT_FALSE(moved->folders->exists(R"(C:\)")) << "no drives without the member";
}

TEST(SimDiskWorld, NamesTheFirstThingWrong) {
    struct Case {
        const char* world;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"drives": []})", "drives: needs an object"},
        {R"({"drives": {"CD:": "/x"}})", R"(drives: "CD:" is no drive letter such as "C:")"},
        {R"({"drives": {"1:": "/x"}})", R"(drives: "1:" is no drive letter such as "C:")"},
        {R"({"drives": {"C:": 5}})", "drives.C:: needs a string"},
        {R"({"drives": {"C:": "/x", "c:": "/y"}})", "drives: c: is given twice"},
        {R"({"environment": "x"})", "environment: needs an object"},
        {R"({"environment": {"ProgramData": null}})", "environment.ProgramData: needs a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        const auto disk = read_world_text(c.world, read_disk_world);
        ASSERT_FALSE(disk);
        EXPECT_EQ(disk.error(), c.fault);
    }
}
