// Start-up on the simulated machine: what the first start does and leaves alone, the shared
// state it makes, the tray, the "--tray" rule, and a start that fails after the first look.
#include <gtest/gtest.h>

#include "app/app_harness.hpp"
#include "color/color_matrix.hpp"
#include "desktop/tray.hpp"

namespace {
// Starts the whole program on a simulated machine and compares what it leaves behind in the log,
// the config file, the page events, the tray and the picture on screen. What a start is to find,
// such as a saved config, arguments, an icon or a missing taskbar, has to be in place before
// start_app(). The look reaches the screen some time after that call, so tests poll for it with
// eventually(), while an empty on_loop() task lets work queued on the loop finish first. Exits are
// checked against the screen and the log as well as the exit code.
struct StartUp : testing::Test, AppHarness {};
}  // namespace

TEST_F(StartUp, AFirstStartShowsTheDefaultLookAndWritesOnlyItsStartLine) {
    start_app();
    ASSERT_TRUE(eventually([&] { return applied(); }));
    // The checks below expect that nothing happened, so work already queued on the loop has to be
    // through first or they would pass too early.
    on_loop([] {});

    EXPECT_EQ(log_count("start v1.0.0"), 1u);
    const auto lines = log_lines();
    // Counting by the prefix also catches a second start line with another text, which the full
    // line above would miss.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& l) { return l.starts_with("start"); }), 1);
    EXPECT_TRUE(pages->events().empty()) << "no page listens yet";
    EXPECT_FALSE(config_file()) << "nothing has changed yet";
    EXPECT_EQ(files->config_saves(), 0);

    shell->request_exit(0);
    EXPECT_EQ(exit_code(), 0);
    // The first look, then the restore's: one picture reached the screen.
    const auto effects = screen_calls<EffectWrite>();
    ASSERT_EQ(effects.size(), 2u);
    // The default look is the identity matrix, so the first picture leaves the colours as they
    // are.
    EXPECT_EQ(effects[0].matrix, identity_matrix());
    EXPECT_TRUE(pages->events().empty());
    EXPECT_FALSE(config_file());
}

TEST_F(StartUp, TheSharedStateIsRegisteredWithItsStartingValues) {
    start_app();
    const auto core = this->core();
    ASSERT_TRUE(core);
    EXPECT_EQ(core->shared->own_exe, "brivel-hueloft.exe");
    ASSERT_TRUE(core->shared->settings_file);
    EXPECT_EQ(core->shared->settings_file->path(), SavedFiles::config_path);
    // The engine and the shared state have to hold the same sink.
    EXPECT_EQ(core->shared->sink, core->engine->sink);
    // The counter begins at 1, not 0, while the slot beside it is still empty.
    EXPECT_EQ(core->trial_counter.copy(), 1u);
    EXPECT_FALSE(core->trial_slot->copy());
    EXPECT_FALSE(core->phone_server.copy());
    EXPECT_TRUE(core->crosshair);
    // Read without waiting: last_active is filled by the time start_app() returns, even if the
    // screen is not yet written.
    const auto active = core->shared->live.copy().last_active;
    ASSERT_TRUE(active);
    EXPECT_EQ(active->source, LookSource(DefaultSource{}));
}

TEST_F(StartUp, TheTrayShowsTheMenuAndTheProductNameAndOpensItsMenuOnTheRightButtonOnly) {
    start_app();
    const auto icon = tray_icon();
    ASSERT_TRUE(icon);
    // The order matters beyond the looks: other tests take entry 1 as the pause item.
    EXPECT_EQ(icon->menu(), (std::vector<TrayMenuEntry>{TrayMenuLine{"open", "Open Brivel Hueloft"},
                                                        TrayMenuLine{"pause", "Pause colors"}, TrayMenuSeparator{},
                                                        TrayMenuLine{"quit", "Quit"}}));
    EXPECT_EQ(icon->tooltip(), "Brivel Hueloft");
    EXPECT_FALSE(icon->menu_on_left_click());
    EXPECT_EQ(icon->icon(), context.default_window_icon);
    EXPECT_TRUE(shell->state().try_get<TrayPauseItem>());
}

TEST_F(StartUp, ColoursSwitchedOffShowTheNeutralPictureAResumeItemAndThePlainTooltip) {
    Config config;
    config.enabled = false;
    // With a saturation of 160 saved, an identity matrix on screen can come only from the switch
    // being off.
    config.default_look.saturation = 160;
    config.default_look.gamma = 140;
    write_config(config);
    start_app();
    ASSERT_TRUE(eventually([&] { return applied(); }));
    EXPECT_EQ(screen_calls<EffectWrite>().front().matrix, identity_matrix());
    EXPECT_EQ(core()->shared->live.copy().last_active->source, LookSource(PausedSource{}));
    EXPECT_EQ(tray_icon()->menu().at(1), TrayMenuEntry(TrayMenuLine{"pause", "Resume colors"}));
    // The menu already offers to resume, but the tooltip gets its "(paused)" from a later update,
    // not from the start.
    EXPECT_EQ(tray_icon()->tooltip(), "Brivel Hueloft");
}

TEST_F(StartUp, AnUnreadableConfigFileStartsOnTheDefaultsSilently) {
    files->create_dirs("/appdata/Brivel Hueloft");
    // The text breaks off inside the word false, so it is not valid JSON and the settings must
    // equal the defaults as a whole.
    files->write_file(SavedFiles::config_path, "{\"enabled\": fals");
    start_app();
    EXPECT_EQ(core()->shared->settings_copy(), default_config());
    // The start line being the first one shows that no complaint about the file was logged ahead
    // of it.
    EXPECT_EQ(log_lines().front(), "start v1.0.0");
    EXPECT_EQ(log_count("start v1.0.0"), 1u);
}

// Only an argument that is exactly "--tray" keeps the window hidden; the program's own path
// counts as an argument too.
TEST(TrayArgument, OnlyTheVeryWordKeepsTheWindowHidden) {
    struct Case {
        std::vector<std::string> args;
        bool shown;
    };
    // The row with "--tray" alone shows that the first argument is not skipped, and the
    // "--autostart" row that the position does not matter. The later rows differ from the word by
    // case, a tail, a dash or a space.
    const Case cases[] = {
        {{"/opt/brivel/brivel-hueloft"}, true},
        {{"/opt/brivel/brivel-hueloft", "--tray"}, false},
        {{"/opt/brivel/brivel-hueloft", "--autostart", "--tray"}, false},
        {{"--tray"}, false},
        {{"/opt/brivel/brivel-hueloft", "--TRAY"}, true},
        {{"/opt/brivel/brivel-hueloft", "--Tray"}, true},
        {{"/opt/brivel/brivel-hueloft", "--tray=1"}, true},
        {{"/opt/brivel/brivel-hueloft", "-tray"}, true},
        {{"/opt/brivel/brivel-hueloft", " --tray"}, true},
        {{"/opt/brivel/brivel-hueloft", "tray"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A new harness for each row, so no window or tray is left over from the row before.
        AppHarness app;
        app.start.args = c.args;
        app.start_app();
        app.on_loop([] {});
        EXPECT_EQ(app.main_window()->is_visible(), c.shown);
        // A hidden start opens no browser at all, rather than opening one and hiding it.
        EXPECT_EQ(app.browsers->opened_count(), c.shown ? 1u : 0u);
        // Every thread and the tray run either way.
        EXPECT_TRUE(app.tray_icon() && app.tray_icon()->present());
    }
}

TEST_F(StartUp, StartedForTheTrayALeftClickShowsTheWindow) {
    start.args = {"/opt/brivel/brivel-hueloft", "--tray"};
    start_app();
    ASSERT_FALSE(main_window()->is_visible());
    tray_icon()->play(TrayClick{MouseButton::left, ButtonState::down});
    tray_icon()->play(TrayClick{MouseButton::left, ButtonState::up});
    on_loop([] {});
    EXPECT_TRUE(main_window()->is_visible());
}

TEST_F(StartUp, ATrayThatCannotBeBuiltEndsTheProgramWithTheScreenPutBack) {
    Config config;
    config.default_look.gamma = 140;
    config.default_look.vibrance = 80;
    write_config(config);
    // A 2 by 2 RGBA picture needs 2 * 2 * 4 = 16 bytes and this one has 3, so the icon cannot be
    // made from it.
    context.default_window_icon = RgbaImage{2, 2, std::vector<uint8_t>(3, 0)};  // no picture Windows can show
    start_app();
    EXPECT_EQ(exit_code(), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 1", "exit 1"}));
    EXPECT_EQ(browsers->opened_count(), 0u) << "no window is shown after a failed start";
    // The look was on the screen before the tray failed; the exit took it away again.
    EXPECT_TRUE(core());
    EXPECT_EQ(log_lines().back(), restored_line);
    // The saved gamma and vibrance make this count: with a neutral look the screen would match
    // without a restore.
    EXPECT_EQ(world->screen(), screen_at_start);
}

TEST_F(StartUp, ATrayRefusedAtSignInKeepsTheProgramRunningAndGoesInOnceTheTaskbarIsThere) {
    Config config;
    config.default_look.gamma = 140;
    write_config(config);
    // Taken away before the start, so that the first attempt to add the icon is the one refused.
    trays->lose_taskbar();
    start_app();
    on_loop([] {});
    EXPECT_TRUE(events().empty()) << "the program runs on";
    EXPECT_TRUE(main_window()->is_visible()) << "the start-up went on to the end";
    // The icon object exists and takes updates although the taskbar does not show it, unlike a
    // tray that could not be built.
    ASSERT_TRUE(tray_icon());
    EXPECT_FALSE(tray_icon()->present());
    ASSERT_TRUE(eventually([&] { return world->screen() != screen_at_start; })) << "the look is on the screen";

    // Colours paused meanwhile, by a hotkey: the icon tells it once it is there.
    on_loop([&] { update_tray_pause(*shell, false); });
    // The icon must come up with the text and tooltip set while it was absent, not with those it
    // was built with.
    trays->announce_taskbar();
    EXPECT_TRUE(tray_icon()->present());
    EXPECT_EQ(tray_icon()->tooltip(), "Brivel Hueloft (paused)");
    EXPECT_EQ(std::get<TrayMenuLine>(tray_icon()->menu().at(1)).text, "Resume colors");
    ASSERT_TRUE(tray_icon()->choose("quit"));
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(world->screen(), screen_at_start);
}
