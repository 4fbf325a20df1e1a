// The tray icon and its menu: pausing and resuming colours, opening the window, quitting.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/app_harness.hpp"
#include "desktop/tray.hpp"
#include "engine/settings_change.hpp"

namespace {
// Plays menu choices, mouse events and system messages into the simulated tray icon and checks
// what follows in the settings, the saved file, the page events, the window and the screen. A
// choice is queued for the loop, which flips the enabled switch, announces the picture and then
// the settings to the page, and updates the pause item. Tests therefore pass an empty task through
// the loop before they look. The settings and the pause item can also be changed from other
// threads, and two tests do that while the program runs.
struct TrayMenu : testing::Test, AppHarness {
    // The foreground watcher would re-evaluate on its own and might be the first to see a
    // toggle, announcing the same picture once more.
    TrayMenu() { hold_desktop(); }
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    void choose(const std::string& id) {
        ASSERT_TRUE(tray_icon()->choose(id));
        on_loop([] {});
    }
    // Relies on the pause item being the second entry; std::get throws if a separator stands
    // there.
    std::string pause_text() { return std::get<TrayMenuLine>(tray_icon()->menu().at(1)).text; }
    std::vector<std::string> event_names() {
        std::vector<std::string> names;
        for (const auto& [name, payload] : pages->events()) names.push_back(name);
        return names;
    }
};
}  // namespace

TEST_F(TrayMenu, PauseAndResumeChangeTheItemAndTheTooltip) {
    Config config;
    config.enabled = false;
    write_config(config);
    start_app();
    ASSERT_EQ(pause_text(), "Resume colors");
    // Off from the start gives the plain tooltip; the same state reached by a toggle further down
    // reads "(paused)".
    ASSERT_EQ(tray_icon()->tooltip(), "Brivel Hueloft");

    choose("pause");
    EXPECT_TRUE(core()->shared->settings_copy().enabled);
    EXPECT_EQ(pause_text(), "Pause colors");
    EXPECT_EQ(tray_icon()->tooltip(), "Brivel Hueloft");

    choose("pause");
    EXPECT_FALSE(core()->shared->settings_copy().enabled);
    EXPECT_EQ(pause_text(), "Resume colors");
    EXPECT_EQ(tray_icon()->tooltip(), "Brivel Hueloft (paused)");
}

TEST_F(TrayMenu, APauseAnnouncesWhatIsOnScreenThenTheSettings) {
    start_app();
    choose("pause");
    const auto events = pages->events();
    // An ASSERT, because the lines below read events 0 and 1 by position.
    ASSERT_EQ(event_names(), (std::vector<std::string>{"active", "config-changed"}));
    const auto active = nlohmann::json::parse(events[0].second);
    // The source is compared as a whole object, so a further field beside the kind would fail.
    EXPECT_EQ(active["source"], nlohmann::json({{"kind", "paused"}}));
    EXPECT_EQ(active["zoom"], 100);
    const auto settings = nlohmann::json::parse(events[1].second);
    EXPECT_EQ(settings["enabled"], false);
    EXPECT_EQ(nlohmann::json::parse(*config_file())["enabled"], false);
}

TEST_F(TrayMenu, TwoQuickTogglesEndWhereTheyBeganAndSaveTwice) {
    start_app();
    // Both choices are queued before the loop handles either.
    on_loop([&] {
        ASSERT_TRUE(tray_icon()->choose("pause"));
        ASSERT_TRUE(tray_icon()->choose("pause"));
    });
    // The task above occupied the loop while both choices were made; this one returns after they
    // have been handled.
    on_loop([] {});
    EXPECT_TRUE(core()->shared->settings_copy().enabled);
    // The switch goes on, off, on. Both steps are saved and announced, though the end equals the
    // beginning.
    EXPECT_EQ(files->config_saves(), 2);
    EXPECT_EQ(nlohmann::json::parse(*config_file())["enabled"], true);
    EXPECT_EQ(event_names(), (std::vector<std::string>{"active", "config-changed", "active", "config-changed"}));
    EXPECT_EQ(pause_text(), "Pause colors");
    EXPECT_EQ(tray_icon()->tooltip(), "Brivel Hueloft");
}

TEST_F(TrayMenu, TheToggleLosesNoChangeMadeByAnotherThreadMeanwhile) {
    start_app();
    // An even number, so the tray's toggles alone would leave the switch where it began.
    constexpr int toggles = 500;
    // Another thread (a hotkey, the phone) keeps flipping the same switch while the tray
    // does: every flip must count, so the flips in all decide where it ends.
    std::atomic<bool> done = false;
    // A plain int is enough: the other thread alone writes it, and it is read after join(). The
    // flag done needs to be atomic, since both threads use it at once.
    int flips = 0;
    std::thread other([&] {
        for (; !done; ++flips)
            core()->shared->config.with([](SettingsRecord& r) {
                // Copying, flipping and replacing happen inside one with() call, so that no toggle
                // falls between the read and the write and gets lost.
                Config flipped = r.config();
                flipped.enabled = !flipped.enabled;
                r.replace(std::move(flipped));
            });
    });
    for (int i = 0; i < toggles; ++i) ASSERT_TRUE(tray_icon()->choose("pause"));
    // The toggles are handled before the other thread is told to stop, so the two compete to the
    // last one.
    on_loop([] {});
    done = true;
    other.join();
    // The switch starts on, so an even total leaves it on: 300 flips and 500 toggles make 800, on;
    // 301 flips make 801, off.
    EXPECT_EQ(core()->shared->settings_copy().enabled, (flips + toggles) % 2 == 0);
}

TEST_F(TrayMenu, OpenShowsTheWindowAndQuitEndsWithCodeZeroAfterTheScreenIsBack) {
    Config config;
    config.default_look.saturation = 150;
    config.default_look.vibrance = 90;
    write_config(config);
    start.args = {"/opt/brivel/brivel-hueloft", "--tray"};
    start_app();
    choose("open");
    EXPECT_TRUE(main_window()->is_visible());
    EXPECT_TRUE(main_window()->state().focused);

    // A quit before the look arrived would find the screen unchanged and prove nothing about the
    // restore.
    ASSERT_TRUE(eventually([&] { return world->screen() != screen_at_start; })) << "the look is on the screen";
    // Chosen on the icon directly: the fixture's choose() would go on to run a task on the loop
    // that this quit ends.
    ASSERT_TRUE(tray_icon()->choose("quit"));
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
    EXPECT_EQ(world->screen(), screen_at_start);
    EXPECT_EQ(log_lines().back(), restored_line);
    EXPECT_FALSE(tray_icon()->present());
}

TEST_F(TrayMenu, TheSystemClosingTheTraysWindowQuitsWithTheScreenPutBack) {
    Config config;
    config.default_look.saturation = 150;
    write_config(config);
    start_app();
    ASSERT_TRUE(eventually([&] { return world->screen() != screen_at_start; })) << "the look is on the screen";
    // No menu item is involved, yet the exit has the same code and events as a quit.
    tray_icon()->close();
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
    EXPECT_EQ(world->screen(), screen_at_start);
    EXPECT_EQ(log_lines().back(), restored_line);
}

TEST_F(TrayMenu, TheSessionsEndIsAnsweredOnlyOnceTheScreenIsBack) {
    Config config;
    config.default_look.gamma = 150;
    config.default_look.vibrance = 90;
    write_config(config);
    start_app();
    ASSERT_TRUE(eventually([&] { return world->screen() != screen_at_start; })) << "the look is on the screen";
    // The screen is compared right after this call returns, without waiting. exit_code() comes
    // last, so that waiting for the exit cannot hide an answer given too early.
    tray_icon()->end_session();
    // The system may end the process the moment the answer comes.
    EXPECT_EQ(world->screen(), screen_at_start);
    EXPECT_EQ(log_lines().back(), restored_line);
    EXPECT_EQ(exit_code(), 0);
}

TEST_F(TrayMenu, OnlyAReleasedLeftButtonShowsTheWindow) {
    struct Case {
        const char* what;
        TrayIconEvent event;
        bool shows;
    };
    // The double click counts for nothing by itself; the window is shown by a release of the left
    // button.
    const Case cases[] = {
        {"left up", TrayClick{MouseButton::left, ButtonState::up}, true},
        {"left down", TrayClick{MouseButton::left, ButtonState::down}, false},
        {"right up", TrayClick{MouseButton::right, ButtonState::up}, false},
        {"middle up", TrayClick{MouseButton::middle, ButtonState::up}, false},
        {"left double click", TrayDoubleClick{MouseButton::left}, false},
        {"pointer move", TrayPointerMove{}, false},
    };
    start.args = {"/opt/brivel/brivel-hueloft", "--tray"};
    start_app();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row leaves the window visible; without hiding it again, "left down" would seem
        // to show it.
        on_loop([&] { (void)main_window()->hide(); });
        // The count runs on through all rows, so it is compared with its value before the event.
        const auto menus = tray_icon()->menus_opened();
        tray_icon()->play(c.event);
        on_loop([] {});
        EXPECT_EQ(main_window()->is_visible(), c.shows);
        // The std::string makes this compare the text; two char pointers would compare addresses.
        EXPECT_EQ(tray_icon()->menus_opened() > menus, c.what == std::string("right up"));
    }
}

TEST_F(TrayMenu, ALeftClickRestoresAMinimisedWindow) {
    start_app();
    on_loop([&] { (void)main_window()->minimize(); });
    tray_icon()->play(TrayClick{MouseButton::left, ButtonState::up});
    on_loop([] {});
    // The whole state is compared, so a window restored without the focus fails too.
    EXPECT_EQ(main_window()->state(), (WindowState{.visible = true, .minimized = false, .focused = true}));
}

TEST_F(TrayMenu, UnknownItemsAreIgnored) {
    start_app();
    // The ids differ from the real ones by a capital and by a trailing space. The menu has no such
    // items to choose, so the handler is called directly.
    on_loop([&] { on_tray_menu(*shell, TrayMenuEvent{"Pause"}); });
    on_loop([&] { on_tray_menu(*shell, TrayMenuEvent{"quit "}); });
    EXPECT_TRUE(core()->shared->settings_copy().enabled);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(pages->events().empty());
}

TEST_F(TrayMenu, ThePauseItemFollowsChangesMadeFromOtherThreads) {
    start_app();
    // join() shows only that the call has returned. The item and the tooltip may change later, so
    // both are waited for.
    std::thread([&] { update_tray_pause(*shell, false); }).join();
    EXPECT_TRUE(eventually([&] { return tray_icon()->tooltip() == "Brivel Hueloft (paused)"; }));
    EXPECT_TRUE(eventually([&] { return pause_text() == "Resume colors"; }));
}

namespace {
// A shell without the program's start-up, so there is neither an icon nor a pause item to update.
struct TrayPauseWithoutATray : testing::Test, ShellHarness {};
}  // namespace

TEST_F(TrayPauseWithoutATray, UpdatingSkipsWhatIsNotThere) {
    run();
    on_loop([&] { update_tray_pause(*shell, false); });
    // The update must get through without a tray and must not make one either.
    EXPECT_TRUE(trays->icons().empty());
}
