// The foreground watcher's pass on scripted desktops: the look follows the program in front,
// "active" is told once per change, and fullscreen and exclusive are read as Windows gives them.
#include "switcher/foreground_watcher.hpp"

#include <gtest/gtest.h>

#include "engine/effective_look.hpp"
#include "switcher/switcher_world.hpp"

namespace {

// Runs single passes of the foreground watcher and checks what each leaves behind: the live state,
// the events, the colour messages and the overlay calls. A test changes the scripted desktop with
// on_desktop, calls foreground_pass, then reads the results. Reading events, messages or overlay
// calls also empties them, so a test drains what its set-up caused before the pass it wants to
// measure.
constexpr WindowHandle game_window = 0x30700;
constexpr WindowHandle own_window = 0x50100;
// Left, top, right, bottom. The right and bottom edges are the first pixel outside, so this is
// 2560 by 1440.
const ScreenRect primary{0, 0, 2560, 1440};

struct ForegroundPass : SwitcherWorld {
    // Built from members of the base, which exist before this one. The window added later in SetUp
    // is still seen, because a pass reads the desktop as it is then.
    ForegroundWatcher watcher{shared, platform.foreground, platform.processes, events, overlay};

    void SetUp() override {
        SwitcherWorld::SetUp();
        on_desktop([](LiveDesktopState& d) {
            // Process 5120 is the one whose name comes out as own_exe below. The rectangle is
            // smaller than the monitor, so this window doesn't count as fullscreen.
            d.windows.push_back({own_window, 5120, "BrivelMainWindow", ScreenRect{300, 200, 1500, 1000}});
        });
    }
    void bring_to_front(WindowHandle window) {
        on_desktop([&](LiveDesktopState& d) { d.foreground = window; });
    }
};

// std::get throws on any other kind of message, so a wrong kind fails the test here.
const color_msg::Apply& apply_of(const ColorMsg& m) { return std::get<color_msg::Apply>(m); }

}  // namespace

TEST_F(ForegroundPass, AGameInFrontSwitchesTheLookAndIsToldOnce) {
    const Look game_look{.saturation = 150};
    settings([&](Config& c) {
        c.games = {{"skyreach.exe", "Skyreach", game_look}};
        c.crosshair.enabled = true;
    });
    // Puts the default look in place and drains its message, so the single message counted below
    // comes from the game alone.
    apply_effective_look(*shared);
    sent();

    bring_to_front(game_window);
    foreground_pass(watcher);
    const auto told = events->take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].name, "active");
    // Only the source part of the payload is matched; the other fields may change without touching
    // this test.
    EXPECT_NE(told[0].payload.find(R"("source":{"kind":"game","exe":"skyreach.exe","name":"Skyreach"})"),
              std::string::npos)
        << told[0].payload;
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(apply_of(messages[0]).look, game_look);
    EXPECT_EQ(live_now().foreground, "skyreach.exe");

    // Nothing changed: no message, no event, but the overlay is kept in step all the same.
    overlay_calls();
    foreground_pass(watcher);
    EXPECT_TRUE(events->take().empty());
    EXPECT_TRUE(sent().empty());
    const auto calls = overlay_calls();
    // One call for each pass, even when nothing changed, and it shows the overlay because the
    // crosshair is enabled above.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<OverlayShown>(calls[0]));
}

TEST_F(ForegroundPass, TheProgramsOwnWindowInFrontShowsThePreview) {
    const Look preview{.gamma = 120};
    // The program's own exe is listed as a game with a look of its own, to prove that the preview
    // wins over a matching game entry.
    settings([](Config& c) { c.games = {{own_exe, "Itself", Look{.contrast = 140}}}; });
    live([&](LiveState& l) { l.preview = preview; });

    bring_to_front(own_window);
    foreground_pass(watcher);
    const LiveState now = live_now();
    EXPECT_EQ(now.foreground, own_exe);
    ASSERT_TRUE(now.last_active);
    EXPECT_EQ(now.last_active->source, LookSource{EditingSource{}});
    EXPECT_EQ(now.last_active->look, preview);
    EXPECT_EQ(events->take_names(), std::vector<std::string>{"active"});
}

TEST_F(ForegroundPass, FullscreenIsAWindowCoveringItsMonitorOrExclusiveMode) {
    struct Case {
        const char* name;
        std::string class_name;
        std::optional<ScreenRect> rect;
        bool exclusive;
        bool want_fullscreen;
    };
    // A window covers its monitor when its left and top are at or before the monitor's and its
    // right and bottom at or past them. So -8, -8, 2568, 1448 counts, while 1, 0, 2560, 1440 fails
    // because 1 > 0. The second monitor's window is measured against that monitor, not the primary
    // one. Desktop and taskbar classes are ruled out by exact name, and exclusive mode counts even
    // for an 800 by 600 rectangle.
    const Case cases[] = {
        {"borderless, exactly the monitor", "GameWindow", primary, false, true},
        {"larger than the monitor on every side", "GameWindow", ScreenRect{-8, -8, 2568, 1448}, false, true},
        {"the second monitor exactly", "GameWindow", ScreenRect{2560, 0, 4480, 1080}, false, true},
        {"one pixel short on the left", "GameWindow", ScreenRect{1, 0, 2560, 1440}, false, false},
        {"one pixel short at the top", "GameWindow", ScreenRect{0, 1, 2560, 1440}, false, false},
        {"one pixel short on the right", "GameWindow", ScreenRect{0, 0, 2559, 1440}, false, false},
        {"one pixel short at the bottom", "GameWindow", ScreenRect{0, 0, 2560, 1439}, false, false},
        {"the desktop", "Progman", primary, false, false},
        {"the desktop's worker", "WorkerW", primary, false, false},
        {"the taskbar", "Shell_TrayWnd", primary, false, false},
        {"class names are matched exactly", "progman", primary, false, true},
        {"no rectangle", "GameWindow", std::nullopt, false, false},
        {"exclusive, whatever the rectangle", "GameWindow", ScreenRect{100, 100, 800, 600}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        on_desktop([&](LiveDesktopState& d) {
            d.windows.push_back({0x70000, 7340, c.class_name, c.rect});
            d.foreground = 0x70000;
            d.exclusive = c.exclusive;
        });
        foreground_pass(watcher);
        EXPECT_EQ(live_now().fullscreen, c.want_fullscreen);
        EXPECT_EQ(live_now().exclusive, c.exclusive);
        // Each round adds a window with the same handle, so the old one must go first, or two
        // windows would share 0x70000.
        on_desktop([](LiveDesktopState& d) { d.windows.pop_back(); });
    }
}

TEST_F(ForegroundPass, TheDesktopAndShellWindowsNeverCountAsFullscreen) {
    for (const bool shell : {false, true}) {
        SCOPED_TRACE(shell ? "shell window" : "desktop window");
        on_desktop([&](LiveDesktopState& d) {
            // Copied before the window list is replaced. The one window left covers the primary
            // monitor, which would count as fullscreen under any ordinary handle.
            const WindowHandle handle = shell ? d.shell_window : d.desktop_window;
            // A class of its own, so that only the handle tells it apart.
            d.windows = {{handle, 1260, "Covering", primary}};
            d.foreground = handle;
        });
        foreground_pass(watcher);
        EXPECT_FALSE(live_now().fullscreen);
    }
}

TEST_F(ForegroundPass, TheExeInFrontIsFoundDirectlyOrThroughTheSnapshot) {
    struct Case {
        const char* name;
        std::string image_path;
        bool path_readable;
        bool snapshot_fails;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"an upper-case path", R"(C:\GAMES\SKYREACH\SKYREACH.EXE)", true, false, "skyreach.exe"},
        {"a protected process, named by the snapshot", R"(C:\Games\Guarded\Guarded.exe)", false, false, "guarded.exe"},
        {"a protected process and no snapshot", R"(C:\Games\Guarded\Guarded.exe)", false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        on_desktop([&](LiveDesktopState& d) {
            // Replaces the whole program list, so process 7340, which owns the game window, has
            // just this path to be named by.
            d.programs = {{7340, c.image_path, c.path_readable}};
            d.snapshot_fails = c.snapshot_fails;
            d.foreground = game_window;
        });
        foreground_pass(watcher);
        // The folder is dropped and the name put in lower case: C:\GAMES\SKYREACH\SKYREACH.EXE
        // gives skyreach.exe. An unreadable path falls back to the snapshot, and when that fails
        // too the exe is unknown rather than an old name.
        EXPECT_EQ(live_now().foreground, c.want);
    }
}

TEST_F(ForegroundPass, NoWindowOrNoProcessInFrontIsNoExe) {
    // A name left from earlier, so that an empty answer proves the pass cleared it.
    live([](LiveState& l) { l.foreground = "skyreach.exe"; });
    bring_to_front(0);
    foreground_pass(watcher);
    EXPECT_EQ(live_now().foreground, std::nullopt);

    live([](LiveState& l) { l.foreground = "skyreach.exe"; });
    on_desktop([](LiveDesktopState& d) {
        // A window that exists but has process id 0, the second way to end up without an exe.
        d.windows.push_back({0x90000, 0, "Orphan", primary});
        d.foreground = 0x90000;
    });
    foreground_pass(watcher);
    EXPECT_EQ(live_now().foreground, std::nullopt);
    // With no exe known, a window covering the screen still counts as a game's.
    EXPECT_TRUE(live_now().fullscreen);
}
