// Exe names in their one normal form, and from a process id to its exe name.
#include <gtest/gtest.h>

#include "platform/sim/process_list.hpp"
#include "programs/exe_name.hpp"
#include "programs/process_names.hpp"

TEST(ExeName, NormalForm) {
    struct Case {
        const char* in;
        const char* want;
    };
    // The name is what follows the last slash of either kind, with outer quotes and white space
    // removed, lower-cased and given ".exe" unless it already ends so. Thus "foo.exe.bak" gains a
    // second ending, and " Padded .exe " keeps its inner space. When nothing is left, the result
    // stays empty and does not become ".exe".
    const Case cases[] = {
        {R"(C:\Games\Foo.EXE)", "foo.exe"},
        {R"("C:\Games\Foo.EXE")", "foo.exe"},
        {R"(  ""C:\Games\Foo.EXE"  )", "foo.exe"},
        {"Foo", "foo.exe"},
        {"foo.exe.bak", "foo.exe.bak.exe"},
        {"/opt/games/Bar.exe", "bar.exe"},
        {R"(C:\Games/Mixed\Baz.Exe)", "baz.exe"},
        {R"(C:\Games\ Padded .exe )", "padded .exe"},
        {"\u00A0\u3000Foo.exe\u2029", "foo.exe"},  // Unicode white space, not just ASCII
        {"\u00C9CRAN.EXE", "\u00E9cran.exe"},      // full Unicode lower case
        {R"(C:\Games\)", ""},
        {"\"\"", ""},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(normalize_exe_name(c.in), c.want);
    }
}

namespace {
// desktop must stay declared before processes, since members are initialised in that order and
// processes takes the pointer.
struct ProcessNames : ::testing::Test {
    std::shared_ptr<LiveDesktop> desktop = std::make_shared<LiveDesktop>();
    SimProcessList processes{desktop};
};
}  // namespace

TEST_F(ProcessNames, ASnapshotNamesEveryProcessAndALaterEntryForAnIdWins) {
    // The false marks a process whose image path cannot be read. The snapshot still names it, so
    // process_exe_map has 812, and the second entry for 4120 replaces the first.
    desktop->with([](LiveDesktopState& d) {
        d.programs = {{4120, R"(C:\Windows\Explorer.EXE)"},
                      {812, R"(C:\Windows\System32\svchost.exe)", false},
                      {4120, R"(C:\Games\Skyreach\Skyreach.exe)"}};
    });
    EXPECT_EQ(process_exe_map(processes), (ProcessMap{{812, "svchost.exe"}, {4120, "skyreach.exe"}}));

    // A failed snapshot gives an empty map, not an error, so callers can't tell it from a machine
    // without processes.
    desktop->with([](LiveDesktopState& d) { d.snapshot_fails = true; });
    EXPECT_TRUE(process_exe_map(processes).empty());
}

TEST_F(ProcessNames, APidIsNamedOnlyWhenItsImagePathCanBeRead) {
    desktop->with([](LiveDesktopState& d) {
        d.programs = {{7340, R"("C:\Games\Skyreach\SKYREACH.EXE")"}, {812, R"(C:\Windows\System32\svchost.exe)", false}};
    });
    EXPECT_EQ(exe_name_of_pid(processes, 7340), "skyreach.exe");
    // Unlike the snapshot, this lookup needs the image path, so an unreadable process and an
    // unknown id both give nullopt.
    EXPECT_EQ(exe_name_of_pid(processes, 812), std::nullopt);
    EXPECT_EQ(exe_name_of_pid(processes, 9999), std::nullopt);
}
