// The log and config.json on the real disk of the platform the test is built for (POSIX on
// Linux; the wide-character calls and Windows paths on Windows and under Wine).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>

#include "settings/config_json.hpp"
#include "settings/data_folder.hpp"
#include "settings/log.hpp"
#include "settings/settings_file.hpp"

#ifdef _WIN32
#include "platform/win32/clock.hpp"
#include "platform/win32/environment.hpp"
#include "platform/win32/files.hpp"
using RealClock = Win32Clock;
using RealEnvironment = Win32Environment;
using RealFiles = Win32Files;
#else
#include "platform/posix/clock.hpp"
#include "platform/posix/environment.hpp"
#include "platform/posix/files.hpp"
using RealClock = PosixClock;
using RealEnvironment = PosixEnvironment;
using RealFiles = PosixFiles;
#endif

namespace {
// APPDATA pointing into the test's own folder, so that nothing touches the user's.
class TestAppData : public Environment {
public:
    // Takes the folder that env() will report as APPDATA.
    explicit TestAppData(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> env(const std::string& name) override {
        if (name == "APPDATA") return folder_;
        return std::nullopt;
    }
    // Having no temporary folder means app_data_dir cannot quietly fall back: if APPDATA were not
    // used, the setup would fail instead of writing elsewhere.
    std::optional<std::string> temp_dir() override { return std::nullopt; }
    std::expected<std::string, uint32_t> own_exe_path() override { return std::unexpected(2u); }

private:
    std::string folder_;
};

struct RealDiskStorageTest : testing::Test {
    std::shared_ptr<RealFiles> files = std::make_shared<RealFiles>();
    std::shared_ptr<TestAppData> environment;
    std::string root, data_dir;

    void SetUp() override {
        // The real environment is asked only for a place to put the test folder. After that,
        // everything goes through TestAppData.
        const auto temp = RealEnvironment().temp_dir();
        ASSERT_TRUE(temp);
        // The random number keeps runs apart, whether they overlap or an earlier one left its
        // folder behind.
        root = join_path(*temp, "brivel-storage-test-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(files->create_dirs(root));
        environment = std::make_shared<TestAppData>(root);
        // The data folder lies inside root, so removing root in TearDown takes the log and the
        // settings with it.
        data_dir = app_data_dir(*environment).value();
        install_log(files, environment, std::make_shared<RealClock>());
    }
    void TearDown() override {
        // The log is uninstalled before its folder is deleted, so no later line can create the
        // folder again.
        install_log(nullptr, nullptr, nullptr);
        std::error_code ignored;
        // The path is UTF-8, and going through u8string makes std::filesystem read it that way on
        // Windows too, where a plain char string would be taken in the local code page. With an
        // error_code, a failed removal does not throw.
        std::filesystem::remove_all(std::filesystem::path(std::u8string(root.begin(), root.end())), ignored);
    }
};

// The real clock gives an unknown time, so only its form is checked. The time and the space after
// it take 20 characters, and the length test comes first because substr(20) throws on a shorter
// text.
bool is_log_line(const std::string& text, const std::string& message) {
    static const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )");
    return text.size() > 20 && std::regex_match(text.substr(0, 20), stamp) &&
           text.substr(20) == message + "\n";
}
}  // namespace

TEST_F(RealDiskStorageTest, TheLogIsWrittenAndRotated) {
    const std::string logs = join_path(data_dir, "logs");
    const std::string current = join_path(logs, "brivel-hueloft.log");
    write_log_line("first");
    EXPECT_TRUE(is_log_line(files->read_file(current).value_or(""), "first"));

    // Overwrites the log with one byte more than the limit, so the next line has to rotate it. The
    // line "first" is gone from here on.
    ASSERT_TRUE(files->write_file(current, std::string(1'000'001, 'x')));
    write_log_line("second");
    EXPECT_EQ(files->file_size(join_path(logs, "brivel-hueloft.old.log")), 1'000'001u);
    EXPECT_TRUE(is_log_line(files->read_file(current).value_or(""), "second"));
}

TEST_F(RealDiskStorageTest, ASaveReplacesAnUnreadableFileAndReadsBack) {
    const std::string path = join_path(data_dir, "config.json");
    ASSERT_TRUE(files->create_dirs(data_dir));
    ASSERT_TRUE(files->write_file(path, "{"));
    SettingsFile file(files, path);
    // Loading comes before saving because this is where the file is found unreadable, which is
    // what makes the save keep it.
    ASSERT_EQ(file.load_config(), default_config());

    Config copy = default_config();
    copy.enabled = false;
    // The name has characters outside ASCII, which must come back from a real file as the same
    // UTF-8 bytes.
    copy.games = {{"game.exe", "Gäme ✓", Look{.brightness = -7}}};
    file.save_config(copy, 1);
    EXPECT_EQ(files->read_file(join_path(data_dir, "config.bad.json")), "{");
    EXPECT_EQ(files->read_file(path), config_to_pretty_json(copy));
    EXPECT_EQ(files->file_size(join_path(data_dir, "config.tmp")), std::nullopt);
    // A new SettingsFile has nothing in memory from the save, so the copy must come from the disk.
    EXPECT_EQ(SettingsFile(files, path).load_config(), copy);
}
