// The in-memory disk and the ways it fails on demand.
#include "platform/sim/memory_files.hpp"

#include <gtest/gtest.h>

namespace {
// Checks the in-memory disk first in normal use and then with its failures switched on: read-only
// folders, files locked against writing, refused renames and a full disk. Each test starts with
// the folder /data/logs and a config.json of two bytes. After a refused change the tests read
// files back to show what it left behind.
struct MemoryFilesTest : testing::Test {
    MemoryFiles files;
    void SetUp() override {
        ASSERT_TRUE(files.create_dirs("/data/logs"));
        ASSERT_TRUE(files.write_file("/data/config.json", "{}"));
    }
};
}  // namespace

TEST_F(MemoryFilesTest, BehavesLikeADisk) {
    EXPECT_TRUE(files.folder_exists("/data"));
    EXPECT_TRUE(files.create_dirs("/data/logs"));  // already there
    // Writing doesn't create the folder a file belongs in.
    EXPECT_FALSE(files.write_file("/nowhere/config.json", "{}"));
    // A file can't serve as a folder on the way to another.
    EXPECT_FALSE(files.create_dirs("/data/config.json/logs"));

    EXPECT_TRUE(files.append_shared("/data/logs/a.log", "one\n"));
    EXPECT_TRUE(files.append_shared("/data/logs/a.log", "two\n"));
    EXPECT_EQ(files.read_file("/data/logs/a.log"), "one\ntwo\n");
    EXPECT_EQ(files.file_size("/data/logs/a.log"), 8u);
    // A folder has neither size nor content: the answer is nullopt, not 0 or an empty text.
    EXPECT_EQ(files.file_size("/data/logs"), std::nullopt);
    EXPECT_EQ(files.read_file("/data/logs"), std::nullopt);
    EXPECT_EQ(files.read_file("/data/missing"), std::nullopt);

    EXPECT_TRUE(files.write_file("/data/config.tmp", "{\"enabled\":false}"));
    EXPECT_TRUE(files.rename_replace("/data/config.tmp", "/data/config.json"));
    EXPECT_EQ(files.read_file("/data/config.json"), "{\"enabled\":false}");
    EXPECT_EQ(files.read_file("/data/config.tmp"), std::nullopt);
    // The first rename took the source away, so the same call now has nothing to move.
    EXPECT_FALSE(files.rename_replace("/data/config.tmp", "/data/config.json"));
    EXPECT_FALSE(files.rename_replace("/data/config.json", "/data/logs"));
    EXPECT_TRUE(files.write_file("/data/config.json", "{}"));  // truncates
    // Paths are reduced before the lookup: the double slash counts as one, and ".." steps back out
    // of logs.
    EXPECT_EQ(files.read_file("/data//logs/../config.json"), "{}");

    EXPECT_TRUE(files.write_file("/data/config.tmp", ""));
    EXPECT_TRUE(files.remove_file("/data/config.tmp"));
    EXPECT_EQ(files.file_size("/data/config.tmp"), std::nullopt);
    EXPECT_FALSE(files.remove_file("/data/config.tmp"));
    EXPECT_FALSE(files.remove_file("/data/logs"));
    EXPECT_TRUE(files.folder_exists("/data/logs"));
}

TEST_F(MemoryFilesTest, AReadOnlyFolderTakesNoChange) {
    ASSERT_TRUE(files.append_shared("/data/logs/a.log", "kept\n"));
    files.make_read_only("/data/logs");
    EXPECT_FALSE(files.create_dirs("/data/logs/old"));
    EXPECT_FALSE(files.append_shared("/data/logs/a.log", "more\n"));
    EXPECT_FALSE(files.write_file("/data/logs/b.log", "new"));
    EXPECT_FALSE(files.rename_replace("/data/logs/a.log", "/data/logs/a.old.log"));
    // The source folder is writable here, so the refusal comes from the target's folder alone.
    EXPECT_FALSE(files.rename_replace("/data/config.json", "/data/logs/config.json"));
    EXPECT_FALSE(files.remove_file("/data/logs/a.log"));
    EXPECT_EQ(files.read_file("/data/logs/a.log"), "kept\n");
    // The folder above it is not affected.
    EXPECT_TRUE(files.write_file("/data/other.json", "{}"));
}

TEST_F(MemoryFilesTest, AFileLockedAgainstWritingCanOnlyBeRead) {
    ASSERT_TRUE(files.write_file("/data/config.tmp", "new"));
    files.lock_against_writing("/data/config.json");
    EXPECT_FALSE(files.append_shared("/data/config.json", "x"));
    EXPECT_FALSE(files.write_file("/data/config.json", "x"));
    EXPECT_FALSE(files.rename_replace("/data/config.tmp", "/data/config.json"));
    // The lock holds for a rename on both sides, with the file as the target and as the source.
    EXPECT_FALSE(files.rename_replace("/data/config.json", "/data/config.old"));
    EXPECT_EQ(files.read_file("/data/config.json"), "{}");
    EXPECT_EQ(files.file_size("/data/config.json"), 2u);
}

TEST_F(MemoryFilesTest, RefusedRenamesLeaveBothFiles) {
    ASSERT_TRUE(files.write_file("/data/config.tmp", "new"));
    files.refuse_renames(true);
    EXPECT_FALSE(files.rename_replace("/data/config.tmp", "/data/config.json"));
    EXPECT_EQ(files.read_file("/data/config.json"), "{}");
    // The source has to survive too, so that the same rename can succeed once renames are allowed
    // again.
    EXPECT_EQ(files.read_file("/data/config.tmp"), "new");
    files.refuse_renames(false);
    EXPECT_TRUE(files.rename_replace("/data/config.tmp", "/data/config.json"));
}

TEST_F(MemoryFilesTest, AFullDiskTakesOnlyWhatFits) {
    // That leaves 8 bytes, which the first append fills exactly. The ninth byte is refused and the
    // file keeps its earlier content.
    files.limit_disk(10);  // "{}" already uses 2
    EXPECT_TRUE(files.append_shared("/data/logs/a.log", "12345678"));
    EXPECT_FALSE(files.append_shared("/data/logs/a.log", "9"));
    EXPECT_EQ(files.read_file("/data/logs/a.log"), "12345678");

    // The write truncates first, as Windows does, then finds no room: an empty file stays.
    EXPECT_FALSE(files.write_file("/data/config.json", "{\"enabled\":true}"));
    EXPECT_EQ(files.read_file("/data/config.json"), "");
    // Emptying the file gave its 2 bytes back. That was too little for the longer text but is just
    // enough for "{}".
    EXPECT_TRUE(files.write_file("/data/config.json", "{}"));
}
