// config.json on the simulated disk: reading, the save sequence, its failures, the kept
// copy of a file that didn't read, and saves that come in out of order.
#include "settings/settings_file.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <thread>

#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/memory_files.hpp"
#include "settings/config_json.hpp"
#include "settings/log.hpp"
#include "settings/watched_files.hpp"

namespace {
// The settings file, its temporary file and the kept bad file share one folder, so each rename
// stays within it.
const std::string folder = "/data/Brivel Hueloft";
const std::string config_path = folder + "/config.json";
const std::string temp_path = folder + "/config.tmp";
const std::string bad_path = folder + "/config.bad.json";
// The log lives elsewhere, so that it still takes lines when the settings folder refuses.
const std::string log_path = "/appdata/Brivel Hueloft/logs/brivel-hueloft.log";

// Makes a config that differs from the defaults, so that falling back to them would show. The hide
// key serves as a label that tells one saved copy from another.
Config changed(uint32_t hide_key) {
    Config config = default_config();
    config.enabled = false;
    config.hotkeys.hide = hide_key;
    return config;
}

// Each test gets an empty simulated disk and a log with a fixed time, so that log lines can be
// compared in full.
struct SettingsFileTest : testing::Test {
    std::shared_ptr<MemoryFiles> files;

    void SetUp() override { use_fresh_disk(); }
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    void use_fresh_disk() {
        files = std::make_shared<MemoryFiles>();
        // Reinstalls the log with every new disk. log_lines() reads from files, so both have to
        // refer to the same disk.
        install_log(files,
                    std::make_shared<FixedEnvironment>(
                        std::map<std::string, std::string>{{"APPDATA", "/appdata"}}, "/tmp"),
                    std::make_shared<ManualClock>(LocalTime{2026, 3, 7, 9, 5, 1}));
    }

    // Puts a file in place directly, without going through SettingsFile, so its text can be
    // anything. The folder is made first because the disk starts out empty.
    void put_config(const std::string& text) {
        ASSERT_TRUE(files->create_dirs(folder));
        ASSERT_TRUE(files->write_file(config_path, text));
    }
    // A log file that was never created gives an empty list, which lets a test check that nothing
    // was logged.
    std::vector<std::string> log_lines() {
        std::vector<std::string> lines;
        std::istringstream in(files->read_file(log_path).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};
}  // namespace

TEST_F(SettingsFileTest, AFileThatDoesNotReadGivesTheDefaultsAsAWhole) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // Every text but the missing file turns colours off, so a half-read file would show.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"not UTF-8", "{\"enabled\": false, \"ui\": {\"accent\": \"caf\xE9\"}}"},
        {"byte-order mark", "\xEF\xBB\xBF{\"enabled\": false}"},
        {"repeated key", R"({"enabled": false, "enabled": false})"},
        {"repeated key deep inside", R"({"enabled": false, "crosshair": {"size": 4, "size": 4}})"},
        {"game entry without a name", R"({"enabled": false, "games": [{"exe": "game.exe", "look": {}}]})"},
        {"text after the value", "{\"enabled\": false}x"},
        {"array too long", "[false, true, {}, [], [], false, {}, {}, {}, {}, {}, 1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use_fresh_disk();
        if (c.text) put_config(*c.text);
        EXPECT_EQ(SettingsFile(files, config_path).load_config(), default_config());
        // Loading logs nothing, even for a broken file. The message comes with the save that sets
        // the file aside.
        EXPECT_TRUE(log_lines().empty());
    }
}

TEST_F(SettingsFileTest, AWholeFileReadsAsItStands) {
    Config colours_off = default_config();
    colours_off.enabled = false;
    Config hide_only = default_config();
    // A hotkeys object that names only "hide" gives 0 for the other two keys. Leaving out the
    // whole object, as the first case does, keeps the hotkeys of default_config().
    hide_only.hotkeys = {.pause = 0, .compare = 0, .hide = 300};
    struct Case {
        const char* text;
        Config want;
    };
    const Case cases[] = {
        {R"({"enabled": false})", colours_off},
        {"{\"enabled\": false}\r\n", colours_off},
        {"[false]", colours_off},
        {R"({"hotkeys": {"hide": 300}})", hide_only},
        {R"({"enabled": false, "somethingNew": [1, 2]})", colours_off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        put_config(c.text);
        EXPECT_EQ(SettingsFile(files, config_path).load_config(), c.want);
    }
}

namespace {
// Records the calls that change files, in order.
class RecordingFiles : public MemoryFiles {
public:
    // Calls are noted before they are carried out, so an attempt that fails is listed too.
    std::vector<std::string> calls;

    bool write_file(const std::string& path, std::string_view bytes) override {
        calls.push_back("write " + path);
        return MemoryFiles::write_file(path, bytes);
    }
    bool write_file_synced(const std::string& path, std::string_view bytes) override {
        calls.push_back("write and sync " + path);
        // Calls the base class's plain write by its qualified name, which bypasses the override
        // above. A synced write is therefore listed once, under its own label.
        return MemoryFiles::write_file(path, bytes);
    }
    bool rename_replace(const std::string& from, const std::string& to) override {
        calls.push_back("rename " + from + " -> " + to);
        return MemoryFiles::rename_replace(from, to);
    }
};
}  // namespace

TEST_F(SettingsFileTest, ASaveWritesTheTemporaryFileToTheDiskThenRenamesItOverConfigJson) {
    // The log stays on the fixture's disk, so calls holds nothing but what SettingsFile does.
    const auto recording = std::make_shared<RecordingFiles>();
    SettingsFile file(recording, config_path);
    ASSERT_EQ(file.load_config(), default_config());

    file.save_config(changed(300), 1);
    // The exact list also rules out a direct write to config.json. The sync has to come before the
    // rename: otherwise a power cut could leave the new name pointing at contents that never
    // reached the disk.
    EXPECT_EQ(recording->calls,
              (std::vector<std::string>{"write and sync " + temp_path, "rename " + temp_path + " -> " + config_path}));
    EXPECT_TRUE(recording->folder_exists(folder));
    EXPECT_EQ(recording->read_file(config_path), config_to_pretty_json(changed(300)));
    EXPECT_EQ(recording->file_size(temp_path), std::nullopt);
    EXPECT_EQ(SettingsFile(recording, config_path).load_config(), changed(300));
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(SettingsFileTest, AFailedSaveChangesNothingAndLogsWhichStepFailed) {
    const std::string earlier = R"({"enabled": false})";
    struct Case {
        const char* name;
        // Prepares the disk and then makes one step of the save fail. It runs before the
        // SettingsFile exists, so loading sees the disk in that state too.
        std::function<void(MemoryFiles&)> break_disk;
        std::optional<std::string> config_after;
        std::string logged;
    };
    const Case cases[] = {
        {"folder cannot be made",
         [](MemoryFiles& disk) {
             ASSERT_TRUE(disk.create_dirs("/data"));
             disk.make_read_only("/data");
         },
         std::nullopt, "settings not saved: could not create the folder " + folder},
        {"config.tmp cannot be written",
         [&](MemoryFiles& disk) {
             ASSERT_TRUE(disk.create_dirs(folder));
             ASSERT_TRUE(disk.write_file(config_path, earlier));
             disk.make_read_only(folder);
         },
         earlier, "settings not saved: could not write " + temp_path},
        {"rename refused",
         [&](MemoryFiles& disk) {
             ASSERT_TRUE(disk.create_dirs(folder));
             ASSERT_TRUE(disk.write_file(config_path, earlier));
             disk.refuse_renames(true);
         },
         earlier, "settings not saved: could not rename " + temp_path + " to " + config_path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use_fresh_disk();
        c.break_disk(*files);
        SettingsFile file(files, config_path);
        // In the last two cases this reads the earlier file successfully, so the save has no bad
        // file to keep and reaches the step under test.
        file.load_config();
        file.save_config(changed(300), 1);
        // Without an earlier file there must still be none. With one, its text must be exactly
        // what it was.
        EXPECT_EQ(files->read_file(config_path), c.config_after);
        // Expects exactly one line, so a failed step must end the save and not set off further
        // messages.
        EXPECT_EQ(log_lines(), std::vector<std::string>{"2026-03-07 09:05:01 " + c.logged});
    }
}

TEST_F(SettingsFileTest, WhetherASaveCouldWriteIsFoundWithoutLeavingAFile) {
    struct Case {
        const char* name;
        std::function<void(MemoryFiles&)> break_disk;
        bool can_save;
    };
    const Case cases[] = {
        {"a disk that takes it", [](MemoryFiles&) {}, true},
        {"folder cannot be made",
         [](MemoryFiles& disk) {
             ASSERT_TRUE(disk.create_dirs("/data"));
             disk.make_read_only("/data");
         },
         false},
        {"config.tmp cannot be written",
         [](MemoryFiles& disk) {
             ASSERT_TRUE(disk.create_dirs(folder));
             disk.make_read_only(folder);
         },
         false},
        {"config.tmp held open by another program", [](MemoryFiles& disk) { disk.lock_against_writing(temp_path); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use_fresh_disk();
        c.break_disk(*files);
        // Asks the question without a SettingsFile and without saving. A locked config.tmp has to
        // give false, since a save would need to write that very file.
        EXPECT_EQ(settings_can_be_saved(*files, config_path), c.can_save);
        // Neither file may exist afterwards, whatever the answer was, so a trial file has to be
        // removed again.
        EXPECT_EQ(files->file_size(temp_path), std::nullopt);
        EXPECT_EQ(files->file_size(config_path), std::nullopt);
    }
}

TEST_F(SettingsFileTest, TheFirstSaveKeepsAFileThatDidNotReadAsConfigBadJson) {
    const std::string typo = "{\"enabled\": false,}";
    put_config(typo);
    // A bad file kept on an earlier occasion is replaced, so only the latest one survives.
    ASSERT_TRUE(files->write_file(bad_path, "an older bad file"));
    SettingsFile file(files, config_path);
    ASSERT_EQ(file.load_config(), default_config());

    file.save_config(changed(300), 1);
    EXPECT_EQ(files->read_file(bad_path), typo);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(300)));
    EXPECT_EQ(log_lines(), std::vector<std::string>{"2026-03-07 09:05:01 settings: " + config_path +
                                                    " could not be read; kept it as " + bad_path});

    // Only once: the next save replaces the file it wrote itself.
    file.save_config(changed(301), 2);
    // Had the second save kept a copy as well, the good file from the first would have replaced
    // the user's text here.
    EXPECT_EQ(files->read_file(bad_path), typo);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(301)));
    EXPECT_EQ(log_lines().size(), 1u);
}

TEST_F(SettingsFileTest, NoCopyIsKeptOfAFileThatReadOrWasMissing) {
    // The two starting points are no file at all and "{}", which is a valid file with every member
    // left out. Both load as defaults, yet neither counts as unreadable.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>{}, std::optional<std::string>{"{}"}}) {
        SCOPED_TRACE(text.value_or("missing"));
        use_fresh_disk();
        if (text) put_config(*text);
        SettingsFile file(files, config_path);
        file.load_config();
        file.save_config(changed(300), 1);
        EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(300)));
        EXPECT_EQ(files->file_size(bad_path), std::nullopt);
        EXPECT_TRUE(log_lines().empty());
    }
}

namespace {
// A disk on which config.json is there but refuses to be read, as without read access.
class NoReadAccess : public MemoryFiles {
public:
    std::optional<std::string> read_file(const std::string& path) override {
        // Only reading config.json fails. Its size and renames still work, so a failed read alone
        // does not prove that the file is missing.
        if (path == config_path) return std::nullopt;
        return MemoryFiles::read_file(path);
    }
};
}  // namespace

TEST_F(SettingsFileTest, AFileThatCouldNotBeOpenedIsKeptToo) {
    const auto disk = std::make_shared<NoReadAccess>();
    ASSERT_TRUE(disk->create_dirs(folder));
    ASSERT_TRUE(disk->write_file(config_path, R"({"enabled": false})"));
    SettingsFile file(disk, config_path);
    ASSERT_EQ(file.load_config(), default_config());
    file.save_config(changed(300), 1);
    // The text can be read under its new name, which shows that the file was kept although its
    // contents could never be read.
    EXPECT_EQ(disk->read_file(bad_path), R"({"enabled": false})");
}

TEST_F(SettingsFileTest, TheUnreadableFileWaitsForTheFirstSaveThatGetsWritten) {
    const std::string typo = "{\"enabled\": false,}";
    put_config(typo);
    SettingsFile file(files, config_path);
    file.load_config();

    // The limit is 19 bytes, the length of the broken text.
    files->limit_disk(typo.size());  // config.tmp doesn't fit
    file.save_config(changed(300), 1);
    // The new settings must be on the disk before the broken file is moved. If it were moved
    // first, this failed save would leave no config.json at all.
    EXPECT_EQ(files->read_file(config_path), typo);
    EXPECT_EQ(files->file_size(bad_path), std::nullopt);

    files->limit_disk(1'000'000);
    // Uses generation 1 again. A failed save must not count as done, or this retry would be
    // dropped as out of date.
    file.save_config(changed(300), 1);
    EXPECT_EQ(files->read_file(bad_path), typo);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(300)));
}

TEST_F(SettingsFileTest, AFileThatCannotBeKeptIsNotReplaced) {
    const std::string typo = "{\"enabled\": false,}";
    put_config(typo);
    // Blocks the name the broken file would be kept under, so setting it aside fails after loading
    // has found it unreadable.
    files->lock_against_writing(bad_path);
    SettingsFile file(files, config_path);
    file.load_config();
    file.save_config(changed(300), 1);
    // The user's text matters more than the new settings here: when it cannot be kept, the save is
    // given up.
    EXPECT_EQ(files->read_file(config_path), typo);
    EXPECT_EQ(log_lines(), std::vector<std::string>{
                               "2026-03-07 09:05:01 settings not saved: could not keep the unreadable " +
                               config_path + " as " + bad_path});
}

TEST_F(SettingsFileTest, AnUnreadableFileRemovedMeanwhileLeavesNothingToKeep) {
    put_config("{\"enabled\": false,}");
    SettingsFile file(files, config_path);
    // The file is found unreadable here and is gone by the time of the save, so the save has to
    // cope with a file it expected to keep.
    file.load_config();
    ASSERT_TRUE(files->create_dirs("/elsewhere"));
    ASSERT_TRUE(files->rename_replace(config_path, "/elsewhere/config.json"));  // the user fixes it by hand

    file.save_config(changed(300), 1);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(300)));
    EXPECT_EQ(files->file_size(bad_path), std::nullopt);
    // A missing file is no failure to keep it: the save goes through and logs neither an error nor
    // a kept copy.
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(SettingsFileTest, AnOlderCopyNeverReplacesANewerOne) {
    SettingsFile file(files, config_path);
    file.load_config();
    // The second argument is the generation of the copy. Once 2 is written, 1 is older and a
    // second 2 is no newer, so both are dropped, and 302 stays until generation 3 arrives.
    file.save_config(changed(302), 2);
    file.save_config(changed(301), 1);
    file.save_config(changed(300), 2);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(302)));

    file.save_config(changed(303), 3);
    EXPECT_EQ(files->read_file(config_path), config_to_pretty_json(changed(303)));
}

TEST_F(SettingsFileTest, SavesFromManyThreadsLeaveTheLatestCopy) {
    const auto watched = std::make_shared<WatchedFiles>();
    SettingsFile file(watched, config_path);
    file.load_config();
    // As the settings-change sequence runs it: change and copy under the settings lock,
    // then save the copy after letting go, where another thread may overtake it.
    std::mutex settings_lock;
    // Starts as the defaults and is changed by all threads. It ends as the copy with the highest
    // generation, the one that must be on disk.
    Config settings = default_config();
    uint64_t generation = 0;
    constexpr int threads = 6, changes_each = 60;

    std::vector<std::jthread> savers;
    for (int t = 0; t < threads; ++t)
        savers.emplace_back([&] {
            for (int n = 0; n < changes_each; ++n) {
                std::unique_lock lock(settings_lock);
                // Every change gives a different hide key, so a stale copy left on disk cannot
                // pass for the latest one.
                ++settings.hotkeys.hide;
                const Config copy = settings;
                // Taken under the same lock as the copy, so that a higher number always means a
                // later state. Numbering after the unlock could give an older copy the higher
                // generation.
                const uint64_t copy_generation = ++generation;
                lock.unlock();
                // Invites another thread to save first, so copies are more likely to arrive out of
                // order.
                std::this_thread::yield();
                file.save_config(copy, copy_generation);
            }
        });
    // Joins all the threads, after which settings can be read without the lock.
    savers.clear();

    EXPECT_EQ(watched->most_at_once(), 1);
    // All 360 changes are in settings by now. Whichever thread saved last, the file must hold
    // generation 360.
    EXPECT_EQ(watched->read_file(config_path), config_to_pretty_json(settings));
    EXPECT_EQ(watched->file_size(temp_path), std::nullopt);
}
