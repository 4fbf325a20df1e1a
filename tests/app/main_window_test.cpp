// The main window: closing it hides it or ends the program as `closeToTray` says, and every
// way of asking for the program brings it forward.
#include <gtest/gtest.h>

#include "app/app_harness.hpp"
#include "desktop/main_window.hpp"
#include "engine/settings_change.hpp"

namespace {
// Each test gets a fresh harness with its own disk, screen and shell. What a test writes to the
// disk or sets in `start` must come before start_app(), and the harness's destructor ends a loop
// that is still running.
struct MainWindow : testing::Test, AppHarness {};
}  // namespace

TEST_F(MainWindow, ClosingItWithCloseToTrayHidesItAndTheProgramRunsOn) {
    start_app();
    ASSERT_TRUE(main_window()->is_visible());
    on_loop([&] { EXPECT_TRUE(main_window()->close()); });
    EXPECT_FALSE(main_window()->is_visible());
    EXPECT_TRUE(events().empty()) << "no exit was asked for";
    EXPECT_TRUE(tray_icon()->present());

    // "open" in the tray shows the same window again.
    tray_icon()->choose("open");
    // The tray's choice is made from the test's thread, so an empty turn of the loop comes first,
    // to let the showing happen before the window is looked at.
    on_loop([] {});
    EXPECT_TRUE(main_window()->is_visible());
}

TEST_F(MainWindow, ClosingItWithoutCloseToTrayEndsTheProgramWithCodeZeroAfterTheScreenIsBack) {
    // Gamma and vibrance are set away from their defaults so that the look visibly changes the
    // screen and its return can be told apart.
    Config config;
    config.ui.close_to_tray = false;
    config.default_look.gamma = 140;
    config.default_look.vibrance = 80;
    write_config(config);
    start_app();
    // Without this wait the program could end before the look was applied, and the comparison with
    // `screen_at_start` below would hold with nothing put back.
    ASSERT_TRUE(eventually([&] { return world->screen() != screen_at_start; })) << "the look is on the screen";
    on_loop([&] { (void)main_window()->close(); });
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
    EXPECT_EQ(world->screen(), screen_at_start);
    EXPECT_EQ(log_lines().back(), restored_line);
}

// The program starts with the default, which hides the window; the change comes while it runs. A
// value remembered from start-up would leave the program running and no exit code to collect.
TEST_F(MainWindow, TheSettingIsReadAtEveryClose) {
    start_app();
    ASSERT_TRUE(change_settings(*core()->shared, [](Config& c) { c.ui.close_to_tray = false; }));
    on_loop([&] { (void)main_window()->close(); });
    EXPECT_EQ(exit_code(), 0);
}

// Here the browser goes away by itself instead of being closed through the window. One opened
// browser is asserted first, so index 0 can only be the main window's.
TEST_F(MainWindow, AClosingUserBrowserCountsAsACloseRequest) {
    start_app();
    ASSERT_EQ(browsers->opened_count(), 1u);
    browsers->user_closes(0);
    on_loop([] {});
    EXPECT_FALSE(main_window()->is_visible());
    EXPECT_TRUE(events().empty());
}

namespace {
// The shell with only the window hook: no setup, so the shared state never appears.
struct MainWindowBeforeStartUp : testing::Test, ShellHarness {};
}  // namespace

TEST_F(MainWindowBeforeStartUp, ACloseHidesTheWindowWhateverTheSettings) {
    description.on_window_event = on_main_window_event;
    context.windows.push_back(WindowDeclaration{.label = "crosshair", .visible = true});
    // The crosshair was appended at the back, so front() is still the window declared before it.
    // It starts visible so that hiding it is a change the test can see.
    context.windows.front().visible = true;
    run();
    on_loop([&] { EXPECT_TRUE(main_window()->close()); });
    // The window must still exist after the close: it is hidden, not destroyed.
    EXPECT_TRUE(main_window());
    EXPECT_FALSE(main_window()->is_visible());

    // The crosshair window is left to the shell, which lets it close.
    on_loop([&] { (void)shell->get_window("crosshair")->close(); });
    EXPECT_FALSE(shell->get_window("crosshair"));
    EXPECT_TRUE(events().empty());
}

TEST_F(MainWindow, ASecondStartBringsTheWindowForwardFromEveryState) {
    start.args = {"/opt/brivel/brivel-hueloft", "--tray"};
    start_app();
    const auto window = main_window();
    struct Case {
        const char* state;
        std::function<void()> put;
    };
    // The same window goes through the cases in turn, so "shown" does nothing and starts from the
    // state the case before it left.
    const Case cases[] = {
        {"hidden", [&] { (void)window->hide(); }},
        {"minimised", [&] { (void)window->minimize(); }},
        {"shown", [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Both steps run in one turn of the loop, so nothing else on the loop can alter the window
        // between them.
        on_loop([&] {
            c.put();
            // Its own "--tray" does not count: the window still comes forward.
            on_second_instance(*shell, {"/opt/brivel/brivel-hueloft", "--tray"}, "/elsewhere");
        });
        EXPECT_EQ(window->state(), (WindowState{.visible = true, .minimized = false, .focused = true}));
    }
}

TEST_F(MainWindow, ShowingItStepsThroughUnminimiseShowAndFocusFromAnyThread) {
    start_app();
    // Start-up has already recorded operations of its own; with 3 of them, the comparison below
    // begins at index 3.
    const auto before = browsers->ops_seen().size();
    // The thread is joined before the empty loop turn, so whatever it handed to the loop is queued
    // ahead of that turn.
    std::thread([&] { show_main_window(*shell); }).join();
    on_loop([] {});
    const auto ops = browsers->ops_seen();
    EXPECT_EQ(std::vector<WindowOp>(ops.begin() + static_cast<std::ptrdiff_t>(before), ops.end()),
              (std::vector<WindowOp>{WindowOp::unminimize, WindowOp::show, WindowOp::focus}));
}

TEST_F(MainWindow, TheHideKeyTogglesIt) {
    start_app();
    on_loop([&] { toggle_main_window(*shell); });
    EXPECT_FALSE(main_window()->is_visible());
    on_loop([&] { toggle_main_window(*shell); });
    EXPECT_TRUE(main_window()->is_visible());
}
