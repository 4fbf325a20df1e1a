// The log on the simulated disk: where lines go, their form, rotation, and many writers.
#include "settings/log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <thread>

#include "base/concat.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/memory_files.hpp"
#include "settings/watched_files.hpp"

namespace {
// Spelled out rather than built with the code under test, so that a change to the folder or file
// names shows up as a failure.
const std::string log_folder = "/appdata/Brivel Hueloft/logs";
const std::string current_log = log_folder + "/brivel-hueloft.log";
const std::string old_log = log_folder + "/brivel-hueloft.old.log";

// Splits on newlines and drops them. A final newline adds no empty last line, so the result has
// one entry for each line logged.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives each test an empty simulated disk and a clock that stands at 09:05:01 until a test sets
// it, so whole log lines can be compared, time included.
struct LogTest : testing::Test {
    std::shared_ptr<MemoryFiles> files;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(LocalTime{2026, 3, 7, 9, 5, 1});

    void SetUp() override { use_fresh_disk(); }
    // The log is installed for the whole process, so it is taken out again here. Otherwise the
    // next test could write to this one's disk.
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    // Takes any Files, so that a test can install a disk other than the fixture's own. The clock
    // stays the fixture's, which keeps clock->set_local_time effective after a new install.
    void install(std::shared_ptr<Files> parts_files, std::map<std::string, std::string> variables,
                 std::optional<std::string> temp_dir) {
        install_log(std::move(parts_files),
                    std::make_shared<FixedEnvironment>(std::move(variables), std::move(temp_dir)), clock);
    }
    // Replaces the disk and points the log at the new one in the same step. If only the pointer
    // changed, lines would still go to the old disk while the test reads the new one.
    void use_fresh_disk() {
        files = std::make_shared<MemoryFiles>();
        install(files, {{"APPDATA", "/appdata"}}, "/tmp");
    }
    // A current log of exactly `size` bytes, and an older log beside it.
    void fill_logs(uint64_t size) {
        ASSERT_TRUE(files->create_dirs(log_folder));
        ASSERT_TRUE(files->write_file(current_log, std::string(size, 'x')));
        ASSERT_TRUE(files->write_file(old_log, "an older log\n"));
    }
};
}  // namespace

TEST_F(LogTest, TheFirstLineCreatesTheFolderAndTheFile) {
    EXPECT_FALSE(files->folder_exists(log_folder));
    write_log_line("exit: colors and vibrance restored");
    EXPECT_TRUE(files->folder_exists(log_folder));
    EXPECT_EQ(files->read_file(current_log), "2026-03-07 09:05:01 exit: colors and vibrance restored\n");
}

TEST_F(LogTest, LinesCarryTheLocalTimeAndTheMessageUnchanged) {
    struct Case {
        LocalTime time;
        const char* message;
        const char* want;
    };
    const Case cases[] = {
        {{2026, 12, 31, 23, 59, 59}, "start v1.0.0", "2026-12-31 23:59:59 start v1.0.0\n"},
        {{987, 1, 2, 0, 0, 0}, "early", "0987-01-02 00:00:00 early\n"},
        {{2026, 3, 7, 9, 5, 1},
         "hdr \\\\.\\DISPLAY1 \xE2\x86\x92 on",
         "2026-03-07 09:05:01 hdr \\\\.\\DISPLAY1 \xE2\x86\x92 on\n"},
        {{2026, 3, 7, 9, 5, 1}, "two\nlines", "2026-03-07 09:05:01 two\nlines\n"},
        {{2026, 3, 7, 9, 5, 1}, "", "2026-03-07 09:05:01 \n"},
    };
    // Grows with each case because the log appends: every check compares the whole file so far,
    // which also shows that earlier lines were left alone.
    std::string want;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        clock->set_local_time(c.time);
        write_log_line(c.message);
        want += c.want;
        EXPECT_EQ(files->read_file(current_log), want);
    }
}

TEST_F(LogTest, RotatesOnlyAFileOverTheLimit) {
    struct Case {
        uint64_t size;
        bool rotates;
    };
    // The limit is 1'000'000 bytes and must be exceeded: a file of exactly that size still takes
    // the line, one byte more makes it the old log. The size is judged before the new line is
    // added.
    for (const Case c : {Case{1'000'000, false}, Case{1'000'001, true}}) {
        SCOPED_TRACE(c.size);
        fill_logs(c.size);
        write_log_line("next");
        const std::string line = "2026-03-07 09:05:01 next\n";
        if (c.rotates) {
            // The rotated file replaces the older log rather than being added to it, and the new
            // line goes to the fresh file, not to the end of the full one.
            EXPECT_EQ(files->read_file(old_log), std::string(c.size, 'x'));
            EXPECT_EQ(files->read_file(current_log), line);
        } else {
            EXPECT_EQ(files->read_file(old_log), "an older log\n");
            EXPECT_EQ(files->read_file(current_log), std::string(c.size, 'x') + line);
        }
    }
}

TEST_F(LogTest, ARotationThatFailsIsTriedAgainByTheNextLine) {
    fill_logs(1'000'001);
    files->refuse_renames(true);
    write_log_line("one");
    // The line is still written when the rename fails, to the file that is already too long. Its
    // 24 bytes are 20 for the time and the space after it, 3 for "one" and 1 for the newline.
    EXPECT_EQ(files->file_size(current_log), 1'000'001u + 24u);
    EXPECT_EQ(files->read_file(old_log), "an older log\n");

    files->refuse_renames(false);
    write_log_line("two");
    // The old log now holds the oversized file together with "one", so nothing written during the
    // failed attempt was lost.
    EXPECT_EQ(files->file_size(old_log), 1'000'001u + 24u);
    EXPECT_EQ(files->read_file(current_log), "2026-03-07 09:05:01 two\n");
}

TEST_F(LogTest, ALogLockedByAnotherWriterIsLeftAsItIs) {
    // The small size tests a refused append. The large one is due for rotation, and there the lock
    // must hold back the rename as well, or the old log would be overwritten.
    for (const uint64_t size : {10u, 1'000'001u}) {
        SCOPED_TRACE(size);
        // The lock belongs to the disk, so the second round needs a new one before fill_logs can
        // write the file again.
        use_fresh_disk();
        fill_logs(size);
        files->lock_against_writing(current_log);
        write_log_line("lost");
        EXPECT_EQ(files->read_file(current_log), std::string(size, 'x'));
        EXPECT_EQ(files->read_file(old_log), "an older log\n");
    }
}

TEST_F(LogTest, LinesGoWhereTheDataFolderIsOrNowhere) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        std::optional<std::string> temp_dir;
        std::optional<std::string> log;
    };
    const Case cases[] = {
        {"APPDATA", {{"APPDATA", "/roaming"}}, "/tmp", "/roaming/Brivel Hueloft/logs/brivel-hueloft.log"},
        {"temporary folder", {}, "/tmp", "/tmp/Brivel Hueloft/logs/brivel-hueloft.log"},
        {"neither", {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto disk = std::make_shared<MemoryFiles>();
        // A separate disk for each case, so a file left by an earlier case cannot satisfy a later
        // one.
        install(disk, c.variables, c.temp_dir);
        write_log_line("here");
        if (c.log) {
            EXPECT_EQ(disk->read_file(*c.log), "2026-03-07 09:05:01 here\n");
        }
        // Nothing lands in whatever folder the program was started in.
        EXPECT_FALSE(disk->folder_exists("Brivel Hueloft"));
    }
}

TEST_F(LogTest, LinesBeforeInstallationAreDropped) {
    // SetUp has already installed a log, so it is removed first to get the state before
    // installation. The write must then do nothing, rather than use a null pointer.
    install_log(nullptr, nullptr, nullptr);
    write_log_line("too early");
    EXPECT_FALSE(files->folder_exists(log_folder));
}

TEST_F(LogTest, WritersOnManyThreadsNeitherMixLinesNorLoseTheOldLog) {
    // Enough lines of this length to cross the limit once: every line must then be found,
    // whole and once, in the old log or the current one.
    constexpr int threads = 4, lines_each = 800;
    const std::string padding(380, '.');
    auto line_of = [&](int thread, int n) { return concat("thread ", thread, " line ", n, ' ', padding); };

    const auto watched = std::make_shared<WatchedFiles>();
    install(watched, {{"APPDATA", "/appdata"}}, "/tmp");
    std::vector<std::jthread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([&, t] {
            for (int n = 0; n < lines_each; ++n) write_log_line(line_of(t, n));
        });
    // Destroying a jthread joins it, so all lines are written before the files are read.
    writers.clear();

    // Expects that no two calls to the disk overlapped, which means the size check, the rename and
    // the append of one line are not interleaved with another's.
    EXPECT_EQ(watched->most_at_once(), 1);
    const auto old_text = watched->read_file(old_log);
    ASSERT_TRUE(old_text);
    // A multiset keeps duplicates, so a line written twice is noticed as well as one that is lost
    // or torn.
    std::multiset<std::string> found;
    for (const auto& text : {*old_text, watched->read_file(current_log).value_or("")})
        for (const auto& line : lines_of(text)) found.insert(line);
    std::multiset<std::string> want;
    for (int t = 0; t < threads; ++t)
        for (int n = 0; n < lines_each; ++n) want.insert("2026-03-07 09:05:01 " + line_of(t, n));
    EXPECT_EQ(found.size(), want.size());
    EXPECT_TRUE(found == want);
}
