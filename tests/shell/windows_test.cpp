// Windows by label: made hidden as declared, opened in a browser when shown, and closed
// only when the program lets them be.
#include "shell/windows.hpp"

#include <gtest/gtest.h>

#include "shell/shell_harness.hpp"

namespace {
// The constructor sets the window hook before anything is built, and the two flags choose its
// answer to a close: keep and hide, keep only, or let the window go. A test sets them before
// run(), since the hook reads them on the loop.
struct WindowsTest : testing::Test, ShellHarness {
    std::vector<std::string> window_events;
    bool keep_on_close = true;
    bool hide_on_close = true;

    WindowsTest() {
        description.on_window_event = [this](Window& window, WindowEvent& event) {
            window_events.push_back(window.label() +
                                    (event.kind() == WindowEventKind::close_requested ? " close requested" : " destroyed"));
            // A "destroyed" event is recorded and nothing more; only a close request can be held
            // back.
            if (event.kind() != WindowEventKind::close_requested || !keep_on_close) return;
            event.prevent_close();
            if (hide_on_close) window.hide();
        };
    }

    // Reads the state in a task of its own, so operations posted earlier have run by then. This
    // makes it a barrier as well as a getter.
    WindowState state() {
        WindowState now;
        on_loop([&] { now = main_window()->state(); });
        return now;
    }
};
}  // namespace

TEST_F(WindowsTest, ADeclaredHiddenWindowIsMadeButNotShown) {
    run();
    ASSERT_NE(main_window(), nullptr);
    EXPECT_EQ(main_window()->label(), "main");
    EXPECT_FALSE(main_window()->is_visible());
    EXPECT_EQ(browsers->opened_count(), 0u);
    EXPECT_EQ(shell->get_window("crosshair"), nullptr);
}

TEST_F(WindowsTest, TheFirstShowOpensTheBrowserOnTheWindowsPageAndLaterOnesReuseIt) {
    run();
    on_loop([&] {
        // The first show opens the browser with its page, the second goes to the open browser as
        // an operation. That is why one browser and a single WindowOp::show are expected below.
        ASSERT_TRUE(main_window()->show());
        ASSERT_TRUE(main_window()->show());
    });
    ASSERT_EQ(browsers->opened_count(), 1u);
    const BrowserPage page = browsers->windows[0]->page;
    EXPECT_EQ(page.url, "http://127.0.0.1:9/?label=main");
    // In the data folder, with the one separator its path uses (a backslash on Windows).
    EXPECT_EQ(page.profile_folder, (folder.path() / "data" / "browser" / "main").string());
    EXPECT_EQ(page.width, 1240);
    EXPECT_EQ(page.height, 820);
    EXPECT_TRUE(page.centered);
    EXPECT_EQ(browsers->ops_seen(), std::vector<WindowOp>{WindowOp::show});
    EXPECT_TRUE(main_window()->is_visible());
}

TEST_F(WindowsTest, OperationsFromAnotherThreadRunOnTheLoopInTheOrderGiven) {
    run();
    // Opens the browser first, so that the four operations that follow have one to go to. This
    // show is not among the operations seen; the one listed below comes from the other thread.
    on_loop([&] { main_window()->show(); });
    auto window = main_window();
    std::thread([&] {
        EXPECT_TRUE(window->minimize());
        EXPECT_TRUE(window->unminimize());
        EXPECT_TRUE(window->show());
        EXPECT_TRUE(window->set_focus());
    }).join();
    // The unminimize undoes the minimize before it, so only visible and focused are left set.
    EXPECT_EQ(state(), (WindowState{.visible = true, .minimized = false, .maximized = false, .focused = true}));
    EXPECT_EQ(browsers->ops_seen(),
              (std::vector<WindowOp>{WindowOp::minimize, WindowOp::unminimize, WindowOp::show, WindowOp::focus}));
}

TEST_F(WindowsTest, AKeptCloseLeavesTheWindowHiddenAndTheProgramRunning) {
    run();
    on_loop([&] {
        main_window()->show();
        // The hook answers this request with prevent_close() and hide(), so the window stays
        // registered under its label and is merely invisible.
        ASSERT_TRUE(main_window()->close());
    });
    ASSERT_NE(main_window(), nullptr);
    EXPECT_FALSE(main_window()->is_visible());
    EXPECT_EQ(window_events, std::vector<std::string>{"main close requested"});
    EXPECT_TRUE(events().empty());
    on_loop([&] { main_window()->show(); });
    EXPECT_TRUE(main_window()->is_visible());
    EXPECT_EQ(browsers->opened_count(), 1u) << "a hidden window keeps its page";
}

TEST_F(WindowsTest, ACloseNobodyKeepsDestroysTheLastWindowAndAsksToExitWithoutCode) {
    keep_on_close = false;
    run();
    // Holds the window beyond its destruction, when the shell no longer finds it by label, for the
    // show() at the end.
    auto window = main_window();
    on_loop([&] {
        window->show();
        window->close();
    });
    EXPECT_EQ(main_window(), nullptr);
    EXPECT_TRUE(eventually([&] { return !browsers->latest_open(); })) << "its browser ends, off the loop";
    EXPECT_EQ(window_events, (std::vector<std::string>{"main close requested", "main destroyed"}));
    // Another turn of the loop before the run events are read. The request carries no code, so the
    // harness's hook prevents the exit; the loop then still takes the task below.
    on_loop([] {});
    EXPECT_EQ(events(), std::vector<std::string>{"exit requested"}) << "the run-event hook kept the program";
    on_loop([&] { EXPECT_FALSE(window->show()) << "a destroyed window does nothing"; });
}

TEST_F(WindowsTest, TheUserClosingTheBrowserIsTheWindowsCloseRequest) {
    hide_on_close = false;  // the browser is gone anyway: the window counts as hidden
    run();
    on_loop([&] { main_window()->show(); });
    browsers->user_closes(0);
    // The browser's end is noticed in its own time, so the test polls. The empty task after it
    // lets the hook finish before `window_events` is read.
    ASSERT_TRUE(eventually([&] { return !main_window()->is_visible(); }));
    on_loop([] {});
    EXPECT_EQ(window_events, std::vector<std::string>{"main close requested"});

    on_loop([&] { main_window()->show(); });
    // The second browser has index 1, so index 0 below still means the one that ended.
    EXPECT_EQ(browsers->opened_count(), 2u) << "the next show opens the page anew";
    // The old browser's end, however late, no longer speaks for the window.
    browsers->user_closes(0);
    on_loop([] {});
    EXPECT_TRUE(main_window()->is_visible());
    EXPECT_EQ(window_events.size(), 1u);
}

TEST_F(WindowsTest, WhereHidingEndsTheBrowserTheNextShowOpensItAgain) {
    // Hiding now costs the browser, so two shows with a hide between them open two, where a
    // browser that can hide is opened once.
    browsers->ends_on_hide = true;
    run();
    on_loop([&] {
        main_window()->show();
        main_window()->hide();
    });
    EXPECT_FALSE(main_window()->is_visible());
    on_loop([&] { main_window()->show(); });
    EXPECT_EQ(browsers->opened_count(), 2u);
    EXPECT_TRUE(main_window()->is_visible());
}

TEST_F(WindowsTest, ABrowserThatWillNotStartLeavesTheWindowHiddenAndSaysWhereThePageIsEachTime) {
    browsers->refusal = "The browser /nowhere could not be started.";
    run();
    // The notice wraps the browser's own sentence and adds where to find the page, while show()
    // returns that sentence alone.
    const std::string notice =
        "The window could not be opened: The browser /nowhere could not be started. Open "
        "http://127.0.0.1:9/?label=main in a browser instead.";
    on_loop([&] {
        const auto shown = main_window()->show();
        ASSERT_FALSE(shown);
        EXPECT_EQ(shown.error(), "The browser /nowhere could not be started.");
    });
    EXPECT_EQ(notices(), std::vector<std::string>{notice});
    EXPECT_FALSE(main_window()->is_visible());

    // Each new attempt tries the browser again, and tells again when it fails once more.
    on_loop([&] { EXPECT_FALSE(main_window()->show()); });
    EXPECT_EQ(notices(), (std::vector<std::string>{notice, notice}));
    // With the refusal gone the third attempt succeeds, and the count of notices stays at two.
    browsers->refusal.reset();
    on_loop([&] { EXPECT_TRUE(main_window()->show()); });
    EXPECT_TRUE(main_window()->is_visible());
    EXPECT_EQ(notices().size(), 2u);
}

TEST_F(WindowsTest, ABrowserThatEndsAsSoonAsItStartedIsNoCloseAndSaysWhereThePageIs) {
    keep_on_close = false;  // a close request would end the program
    run();
    on_loop([&] { main_window()->show(); });
    // An end marked as failed is not the user's wish: it hides the window and tells the user, but
    // raises no close request. With `keep_on_close` off, such a request would show up as two
    // window events.
    browsers->ends_by_itself(0, BrowserEnd::failed);
    ASSERT_TRUE(eventually([&] { return !main_window()->is_visible(); }));
    on_loop([] {});
    EXPECT_EQ(notices(), std::vector<std::string>{
                             "The browser ended by itself, at once or with an error, so no window shows the page. Open "
                             "http://127.0.0.1:9/?label=main in a browser instead."});
    EXPECT_TRUE(window_events.empty());
    on_loop([&] { main_window()->show(); });
    EXPECT_EQ(browsers->opened_count(), 2u) << "the next show tries again";
}

TEST_F(WindowsTest, ABrowserThatTakesItsTimeToEndNeverHoldsUpTheLoop) {
    browsers->ends_on_hide = true;
    std::promise<void> let_end;
    // One shared future holds up the end of every browser here until the promise is set.
    browsers->end_held = let_end.get_future().share();
    keep_on_close = false;
    run();
    // Hidden by ending its browser, shown anew, then closed for good: two browsers end.
    on_loop([&] {
        main_window()->show();
        main_window()->hide();
        main_window()->show();
    });
    on_loop([&] { main_window()->close(); });
    // Had hide() or close() waited for a browser to end, this task would not get its turn and
    // on_loop() would fail after ten seconds.
    on_loop([] {});
    EXPECT_EQ(browsers->ended_count(), 0) << "the loop has gone on while they end";
    // Lets both go: the browser ended by hide() and the one ended by close().
    let_end.set_value();
    EXPECT_TRUE(eventually([&] { return browsers->ended_count() == 2; }));
}

TEST_F(WindowsTest, WithoutABrowserTheWindowsStateIsStillKept) {
    // Builds the shell by hand, because build() would take machine() with its browser. run() finds
    // `shell` set and does not build another.
    ShellMachine bare = machine();
    bare.browser = nullptr;
    auto built = AppShell::build(description, context, std::move(bare));
    ASSERT_TRUE(built) << built.error();
    shell = std::move(*built);
    run();
    on_loop([&] {
        EXPECT_TRUE(main_window()->show());
        EXPECT_TRUE(main_window()->set_focus());
    });
    // The same state as with a browser: the window keeps it itself instead of asking the browser.
    EXPECT_EQ(state(), (WindowState{.visible = true, .minimized = false, .maximized = false, .focused = true}));
    EXPECT_EQ(browsers->opened_count(), 0u);
}

TEST_F(WindowsTest, ThePagesWindowActionsReachTheirWindow) {
    run();
    on_loop([&] { main_window()->show(); });
    // The handler the shell gave to the page bridge, called here from the test's thread with a
    // window's label and an action's name.
    const auto& action = pages->handlers.window_action;
    ASSERT_TRUE(action("main", "minimize"));
    ASSERT_TRUE(action("main", "toggleMaximize"));
    ASSERT_TRUE(action("main", "startDragging"));
    ASSERT_TRUE(action("main", "hide"));
    EXPECT_EQ(action("main", "explode"), std::unexpected(std::string("There is no window action \"explode\".")));
    EXPECT_EQ(action("crosshair", "hide"), std::unexpected(std::string("There is no window \"crosshair\".")));
    // Minimize and toggleMaximize each set their flag, startDragging changes none, and hide clears
    // only the visibility, so a hidden window still counts as minimized and maximized.
    EXPECT_EQ(state(), (WindowState{.visible = false, .minimized = true, .maximized = true, .focused = false}));
    EXPECT_EQ(browsers->ops_seen(), (std::vector<WindowOp>{WindowOp::minimize, WindowOp::toggle_maximize,
                                                           WindowOp::start_dragging, WindowOp::hide}));
    // The page's close takes the same way as any other, through the close request, and the hook
    // keeps the window.
    ASSERT_TRUE(action("main", "close"));
    on_loop([] {});
    EXPECT_EQ(window_events, std::vector<std::string>{"main close requested"});
}
