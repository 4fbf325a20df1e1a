// The tray as the program builds it: what the notification area shows, handlers on the
// loop, and texts that change from any thread.
#include "shell/tray.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "shell/shell_harness.hpp"

namespace {
// The menu lines are members so that a test can change their text after the tray is built. The two
// vectors have no lock: handlers fill them on the loop, and a test reads them after an on_loop()
// that came behind those handlers.
struct TrayTest : testing::Test, ShellHarness {
    std::shared_ptr<MenuItem> open = std::make_shared<MenuItem>("open", "Open Test App");
    std::shared_ptr<MenuItem> pause = std::make_shared<MenuItem>("pause", "Pause colors");
    std::shared_ptr<MenuItem> quit = std::make_shared<MenuItem>("quit", "Quit");
    std::vector<std::string> handled;  // on the loop
    std::vector<std::thread::id> handler_threads;

    // Each call describes the same id and the same three line objects, so a second tray from it
    // needs changes. The picture is one pixel of four bytes, which matches its size of 1 by 1.
    TrayIconBuilder builder() {
        return TrayIconBuilder{
            .id = "main",
            .icon = RgbaImage{1, 1, {11, 10, 18, 255}},
            .tooltip = "Test App",
            .menu = {open, pause, MenuSeparator{}, quit},
            .show_menu_on_left_click = false,
            .on_menu_event =
                [this](AppShell&, const TrayMenuEvent& event) {
                    handled.push_back("menu " + event.id);
                    handler_threads.push_back(std::this_thread::get_id());
                },
            .on_tray_icon_event =
                [this](AppShell&, const TrayIconEvent& event) {
                    // Just the release of the left button is told apart; a press, another button
                    // or an event that is no click is recorded as "other".
                    const auto* click = std::get_if<TrayClick>(&event);
                    handled.push_back(click && click->button == MouseButton::left && click->state == ButtonState::up
                                          ? "left up"
                                          : "other");
                    handler_threads.push_back(std::this_thread::get_id());
                },
        };
    }

    // Builds the tray inside the setup hook, as a program does. run() waits for that hook, so the
    // icon is in the list when it is fetched.
    std::shared_ptr<MemoryTrayIcon> run_with_tray() {
        description.setup = [this](AppShell& app) -> std::expected<void, std::string> {
            auto tray = app.build_tray(builder());
            if (!tray) return std::unexpected(tray.error());
            return {};
        };
        run();
        return trays->icons().at(0);
    }
};

// The order is that of builder(), so index 1 is the pause line, which a later test replaces in a
// copy.
const std::vector<TrayMenuEntry> built_menu = {TrayMenuLine{"open", "Open Test App"}, TrayMenuLine{"pause", "Pause colors"},
                                               TrayMenuSeparator{}, TrayMenuLine{"quit", "Quit"}};
}  // namespace

TEST_F(TrayTest, TheNotificationAreaShowsTheIconAsBuilt) {
    const auto icon = run_with_tray();
    EXPECT_EQ(icon->icon(), (RgbaImage{1, 1, {11, 10, 18, 255}}));
    EXPECT_EQ(icon->tooltip(), "Test App");
    EXPECT_EQ(icon->menu(), built_menu);
    EXPECT_FALSE(icon->menu_on_left_click());
    ASSERT_NE(shell->tray_by_id("main"), nullptr);
    EXPECT_EQ(shell->tray_by_id("other"), nullptr);
}

TEST_F(TrayTest, ClicksAndChoicesReachTheHandlersOnTheLoopInOrder) {
    const auto icon = run_with_tray();
    icon->play(TrayClick{MouseButton::left, ButtonState::down});
    icon->play(TrayClick{MouseButton::left, ButtonState::up});
    icon->play(TrayClick{MouseButton::right, ButtonState::up});
    EXPECT_TRUE(icon->choose("pause"));
    EXPECT_TRUE(icon->choose("quit"));
    // An empty task as a barrier: tasks run in the order they were posted, so once it has run, the
    // handlers queued before it are done and `handled` can be read on this thread.
    on_loop([] {});
    EXPECT_EQ(handled, (std::vector<std::string>{"other", "left up", "other", "menu pause", "menu quit"}));
    // One entry for each of the three clicks and two choices, all from the loop's thread although
    // this thread played them.
    EXPECT_EQ(handler_threads, std::vector<std::thread::id>(5, loop_thread));
    EXPECT_EQ(icon->menus_opened(), 1u) << "the left button opens no menu";
}

TEST_F(TrayTest, ALinesTextAndTheTooltipChangeFromAnyThread) {
    const auto icon = run_with_tray();
    // The join comes first, so both changes have been given before the empty task below is posted
    // behind them.
    std::thread([&] {
        EXPECT_TRUE(pause->set_text("Resume colors"));
        EXPECT_TRUE(shell->tray_by_id("main")->set_tooltip("Test App (paused)"));
    }).join();
    on_loop([] {});
    auto menu = built_menu;
    menu[1] = TrayMenuLine{"pause", "Resume colors"};
    EXPECT_EQ(icon->menu(), menu);
    EXPECT_EQ(icon->tooltip(), "Test App (paused)");
    EXPECT_EQ(pause->text(), "Resume colors");
    EXPECT_EQ(shell->tray_by_id("main")->tooltip(), "Test App (paused)");
}

TEST_F(TrayTest, ASecondIconOfTheSameIdOrALineInTwoMenusIsRefused) {
    run_with_tray();
    on_loop([&] {
        // This builder breaks both rules, as its lines are in the first tray's menu too; the
        // answer names the id, so that check comes first.
        auto same_id = shell->build_tray(builder());
        ASSERT_FALSE(same_id);
        EXPECT_EQ(same_id.error(), "There is a tray icon with the id \"main\" already.");
        auto other = builder();
        // With an id of its own the tray gets as far as its lines, and "open", the first of them,
        // is the one named.
        other.id = "second";
        auto shared_line = shell->build_tray(std::move(other));
        ASSERT_FALSE(shared_line);
        EXPECT_EQ(shared_line.error(), "The menu line \"open\" is in a menu already.");
    });
    // Neither refused tray has left an icon behind.
    EXPECT_EQ(trays->icons().size(), 1u);
}

TEST_F(TrayTest, ATrayTheNotificationAreaIsNotReadyForGoesInOnceTheTaskbarIsAnnounced) {
    // Must come before the setup runs, so that the tray is built while there is no taskbar to take
    // it.
    trays->lose_taskbar();
    const auto icon = run_with_tray();
    on_loop([] {});
    EXPECT_TRUE(events().empty()) << "the setup went on and the program runs";
    // The tray is registered with the shell although its icon is not present: building it was no
    // error, and its tooltip can be set already.
    ASSERT_NE(shell->tray_by_id("main"), nullptr);
    EXPECT_FALSE(icon->present());
    ASSERT_TRUE(shell->tray_by_id("main")->set_tooltip("Test App (paused)"));
    on_loop([] {});

    trays->announce_taskbar();
    // Checked without an on_loop(): the icon is in when announce_taskbar() returns. The choice
    // further down needs the barrier, because its handler runs on the loop.
    EXPECT_TRUE(icon->present());
    EXPECT_EQ(icon->tooltip(), "Test App (paused)") << "the icon shows what was set while it waited";
    EXPECT_EQ(icon->menu(), built_menu);
    EXPECT_TRUE(icon->choose("open"));
    on_loop([] {});
    EXPECT_EQ(handled, std::vector<std::string>{"menu open"});
}

TEST_F(TrayTest, ATrayWhosePictureDoesNotFitItsSizeIsTheSetupsError) {
    std::string setup_error;
    description.setup = [&](AppShell& app) -> std::expected<void, std::string> {
        auto wrong = builder();
        // Two by two pixels of four bytes each would take 16 bytes, and there are 3.
        wrong.icon = RgbaImage{2, 2, std::vector<uint8_t>(3, 0)};
        auto built = app.build_tray(std::move(wrong));
        if (built) return {};
        setup_error = built.error();
        return std::unexpected(built.error());
    };
    run();
    // A setup that returns an error ends the loop with code 1. exit_code() also joins the loop's
    // thread, so what the hook wrote to `setup_error` can be read afterwards.
    EXPECT_EQ(exit_code(), 1);
    EXPECT_EQ(setup_error, "The tray icon's picture does not match its size.");
    EXPECT_EQ(shell->tray_by_id("main"), nullptr);
}

TEST_F(TrayTest, TheSystemClosingTheIconsWindowReachesTheCloseHandlerOnTheLoop) {
    std::vector<std::thread::id> closed_on;  // on the loop
    description.setup = [&](AppShell& app) -> std::expected<void, std::string> {
        auto closable = builder();
        closable.on_close_request = [&](AppShell&) { closed_on.push_back(std::this_thread::get_id()); };
        if (auto built = app.build_tray(std::move(closable)); !built) return std::unexpected(built.error());
        return {};
    };
    run();
    // Called on the test's thread, while the handler notes the loop's: the request has to cross
    // over.
    trays->icons().at(0)->close();
    on_loop([] {});
    EXPECT_EQ(closed_on, std::vector<std::thread::id>{loop_thread});
    EXPECT_TRUE(events().empty()) << "what a close means is the program's to say";
}

TEST_F(TrayTest, TheSessionsEndIsAnsweredOnlyOnceTheExitHasRun) {
    std::atomic<bool> exit_done = false;
    // Replaces the harness's usual hook. That one holds back just an exit without a code, and the
    // session's end asks with code 0.
    on_run_event = [&](AppShell&, RunEvent& event) {
        if (!std::holds_alternative<Exit>(event)) return;
        // An exit that takes its time, as one that puts the screen back does.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        exit_done = true;
    };
    const auto icon = run_with_tray();
    // Has to block until the hook is through its 300 milliseconds: an answer given earlier would
    // find `exit_done` still false on the next line. The flag is atomic because no on_loop()
    // stands between the two threads here.
    icon->end_session();
    EXPECT_TRUE(exit_done) << "the system may end the process as soon as the answer comes";
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
    EXPECT_EQ(exit_code(), 0);
}
