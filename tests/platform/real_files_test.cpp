// The real disk, through the files of the platform the test is built for (POSIX on Linux,
// the wide-character calls on Windows and under Wine).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#ifdef _WIN32
#include "platform/win32/environment.hpp"
#include "platform/win32/files.hpp"
using RealFiles = Win32Files;
using RealEnvironment = Win32Environment;
#else
#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
using RealFiles = PosixFiles;
using RealEnvironment = PosixEnvironment;
#endif

namespace {
std::filesystem::path fs_path(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A fresh folder of its own under the system's temporary folder, removed afterwards.
struct RealFilesTest : testing::Test {
    RealFiles files;
    std::string root;

    void SetUp() override {
        const auto temp = RealEnvironment().temp_dir();
        ASSERT_TRUE(temp);
        root = *temp + "/brivel-files-test-" + std::to_string(std::random_device{}());
        ASSERT_TRUE(files.create_dirs(root));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(fs_path(root), ignored);
    }
};
}  // namespace

TEST_F(RealFilesTest, CreatesEveryMissingFolderInAPathWithAnyCharacters) {
    const std::string folder = root + "/Brivel Hueloft/ünïcödé ✓/logs";
    EXPECT_TRUE(files.create_dirs(folder));
    EXPECT_TRUE(files.create_dirs(folder));
    EXPECT_TRUE(std::filesystem::is_directory(fs_path(folder)));
    EXPECT_TRUE(files.append_shared(folder + "/brivel-hueloft.log", "line\n"));
    EXPECT_FALSE(files.create_dirs(folder + "/brivel-hueloft.log/below"));
}

TEST_F(RealFilesTest, AppendsMeasuresAndRotatesALog) {
    const std::string log = root + "/brivel-hueloft.log";
    const std::string old = root + "/brivel-hueloft.old.log";
    EXPECT_EQ(files.file_size(log), std::nullopt);
    EXPECT_TRUE(files.append_shared(log, "2026-03-07 09:05:01 start v1.0.0\n"));
    EXPECT_TRUE(files.append_shared(log, "2026-03-07 09:05:02 second\n"));
    EXPECT_EQ(files.file_size(log), 60u);

    ASSERT_TRUE(files.write_file(old, "an older log"));
    EXPECT_TRUE(files.rename_replace(log, old));
    EXPECT_EQ(files.file_size(log), std::nullopt);
    EXPECT_EQ(files.read_file(old), "2026-03-07 09:05:01 start v1.0.0\n2026-03-07 09:05:02 second\n");
    EXPECT_FALSE(files.rename_replace(log, old));
}

TEST_F(RealFilesTest, WritesAndReadsWholeFilesWithOrWithoutWaitingForTheDisk) {
    using Write = bool (Files::*)(const std::string&, std::string_view);
    for (const Write write : {&Files::write_file, &Files::write_file_synced}) {
        SCOPED_TRACE(write == &Files::write_file ? "write_file" : "write_file_synced");
        const auto put = [&](const std::string& path, std::string_view bytes) { return (files.*write)(path, bytes); };
        const std::string config = root + "/config.json";
        std::string big(200'000, 'x');
        big.front() = '{';
        ASSERT_TRUE(put(config, big));
        EXPECT_EQ(files.read_file(config), big);
        ASSERT_TRUE(put(config, "{}"));  // truncates the longer text
        EXPECT_EQ(files.read_file(config), "{}");
        EXPECT_EQ(files.file_size(config), 2u);

        EXPECT_EQ(files.read_file(root + "/missing.json"), std::nullopt);
        EXPECT_EQ(files.read_file(root), std::nullopt);
        EXPECT_EQ(files.file_size(root), std::nullopt);
        EXPECT_FALSE(put(root + "/no folder/config.json", "{}"));
        EXPECT_FALSE(put(root, "{}"));
    }
}

TEST_F(RealFilesTest, RemovesAFileButNotAFolder) {
    const std::string temp = root + "/config.tmp";
    ASSERT_TRUE(files.write_file(temp, ""));
    EXPECT_TRUE(files.remove_file(temp));
    EXPECT_EQ(files.file_size(temp), std::nullopt);
    EXPECT_FALSE(files.remove_file(temp));
    ASSERT_TRUE(files.create_dirs(root + "/logs"));
    EXPECT_FALSE(files.remove_file(root + "/logs"));
    EXPECT_TRUE(std::filesystem::is_directory(fs_path(root + "/logs")));
}
