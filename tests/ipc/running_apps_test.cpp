// The programs open on the desktop, as the add-game dialog lists them.
#include "ipc/command_harness.hpp"
#include "platform/sim/desktop_platform.hpp"

namespace {

// Puts a simulated desktop behind the harness's shell. Tests fill it with programs and windows
// joined by pid, then compare the command's answer as exact text.
struct RunningAppsCommand : CommandTest {
    std::shared_ptr<LiveDesktop> desktop = std::make_shared<LiveDesktop>();

    void SetUp() override {
        CommandTest::SetUp();
        const DesktopPlatform parts = sim_desktop_platform(desktop);
        harness.shell->state().manage(parts.windows);
        harness.shell->state().manage(parts.processes);
    }

    void program(uint32_t pid, std::string path) {
        desktop->with([&](LiveDesktopState& d) { d.programs.push_back({pid, std::move(path)}); });
    }
    // A visible, unowned window unless the test says otherwise.
    void window(uint32_t pid, std::u16string title, bool visible = true, WindowHandle owner = 0) {
        desktop->with([&](LiveDesktopState& d) {
            // Handles count up from 100 in the order windows are added, so a test can name an
            // earlier window as an owner.
            d.windows.push_back({.handle = d.windows.size() + 100, .pid = pid, .title = std::move(title),
                                 .visible = visible, .owner = owner});
        });
    }
    std::string listed() {
        const auto answer = call("running_apps");
        EXPECT_TRUE(answer) << answer.error();
        return answer ? answer->dump() : "";
    }
};

}  // namespace

TEST_F(RunningAppsCommand, GivesEachProgramOnceWithItsFirstWindowsTitleInByteOrder) {
    program(10, R"(C:\Program Files\Browser\chrome.exe)");
    program(11, R"(C:\Tools\a1.exe)");
    program(12, R"(C:\Tools\a.exe)");
    program(13, R"(C:\Tools\7zFM.exe)");
    window(10, u"New Tab");
    window(10, u"Downloads");
    window(11, u"A one");
    window(12, u"  Game  ");
    window(13, u"Archive");
    // Names are lowercased before sorting: `7zfm.exe` comes first as digits precede letters, and
    // `a.exe` precedes `a1.exe` because `.` is 0x2E and `1` is 0x31. Spaces around a title are
    // kept.
    EXPECT_EQ(listed(), R"([{"exe":"7zfm.exe","title":"Archive"},{"exe":"a.exe","title":"  Game  "},)"
                        R"({"exe":"a1.exe","title":"A one"},{"exe":"chrome.exe","title":"New Tab"}])");
}

TEST_F(RunningAppsCommand, LeavesOutTheShellTheProgramItselfAndWindowsThatDontQualify) {
    program(20, R"(C:\Windows\Explorer.EXE)");
    // Shows that the shell is matched by its whole name, in any case, and not by how the name
    // begins.
    program(21, R"(C:\Tools\explorer2.exe)");
    program(22, R"(C:\Windows\SystemApps\SearchHost.exe)");
    program(23, std::string(R"(C:\Apps\)") + own_exe);
    program(24, R"(C:\Games\Hidden.exe)");
    program(25, R"(C:\Games\Owned.exe)");
    program(26, R"(C:\Games\Blank.exe)");
    window(20, u"Desktop");
    window(21, u"Files");
    window(22, u"Search");
    window(23, u"Brivel Hueloft");
    window(24, u"Hidden", false);
    // Owner 100 is the handle of the first window above, Desktop.
    window(25, u"Owned", true, 100);
    // U+3000 is the ideographic space, so a blank title isn't judged by ASCII white space alone.
    window(26, u" \t\u3000 ");
    window(26, u"");
    EXPECT_EQ(listed(), R"([{"exe":"explorer2.exe","title":"Files"}])");
}

TEST_F(RunningAppsCommand, NamesProcessesMissingFromTheSnapshotByTheirPathAndDropsTheUnnamed) {
    program(30, R"(C:\Games\Known.exe)");
    desktop->with([](LiveDesktopState& d) {
        // Without the snapshot, Known still gets its name from its path. Guarded, entered with
        // `false`, and pid 32, which has no program, get none and drop out.
        d.snapshot_fails = true;
        d.programs.push_back({31, R"(C:\Games\Guarded.exe)", false});
    });
    window(30, u"Known");
    window(31, u"Guarded");
    window(32, u"Gone");
    EXPECT_EQ(listed(), R"([{"exe":"known.exe","title":"Known"}])");
}

TEST_F(RunningAppsCommand, DecodesALoneSurrogateAsTheReplacementCharacter) {
    program(40, R"(C:\Games\Odd.exe)");
    window(40, std::u16string(u"A") + char16_t(0xD800) + u"B");
    // The literal is split because raw strings don't read escapes, and because `B` is a hex digit
    // that `\xBD` would swallow. The three bytes are U+FFFD in UTF-8.
    EXPECT_EQ(listed(), R"([{"exe":"odd.exe","title":"A)"
                        "\xEF\xBF\xBD"
                        R"(B"}])");
}

TEST_F(RunningAppsCommand, AnswersAnEmptyListWhenNothingQualifies) { EXPECT_EQ(listed(), "[]"); }
