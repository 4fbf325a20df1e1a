/*
 * Sends the settings commands through the command harness and compares the answered record, the
 * live settings and the saved file with what each command should leave. Further tests follow a
 * change outwards, to the looks sent to the screen and to the tray's text. The core must run
 * before a command is called, and the tray is built on the harness's loop before the pausing test
 * looks at it.
 */
#include "desktop/tray.hpp"
#include "ipc/command_harness.hpp"

namespace {
using nlohmann::json;
}

using SettingsCommands = CommandTest;

TEST_F(SettingsCommands, EachStoresItsMemberSavesAndAnswersTheWholeRecord) {
    start_core();
    struct Case {
        const char* command;
        json args;
        void (*change)(Config&);
    };
    // Arguments come as an object or as an array read by position: {19, 19} fills pause and
    // compare, and hide takes its default of 36.
    const Case cases[] = {
        {"set_enabled", {{"on", false}}, [](Config& c) { c.enabled = false; }},
        {"set_auto_switch", {{"on", false}}, [](Config& c) { c.auto_switch = false; }},
        // Only hide given: the other two keys take their defaults, whatever was stored before.
        {"set_hotkeys", {{"hotkeys", {{"hide", 45}}}}, [](Config& c) { c.hotkeys = {.pause = 0, .compare = 0, .hide = 45}; }},
        {"set_hotkeys", {{"hotkeys", json::object()}}, [](Config& c) { c.hotkeys = {0, 0, 36}; }},
        // The same key twice is the user's business.
        {"set_hotkeys", {{"hotkeys", {19, 19}}}, [](Config& c) { c.hotkeys = {19, 19, 36}; }},
        {"set_ui", {{"ui", {{"accent", ""}, {"compact", true}}}},
         [](Config& c) { c.ui = {.accent = "", .start_page = "color", .close_to_tray = true, .compact = true}; }},
        {"set_ui", {{"ui", {"ember", "games", false}}},
         [](Config& c) { c.ui = {.accent = "ember", .start_page = "games", .close_to_tray = false, .compact = false}; }},
        {"set_default_look", {{"look", {{"saturation", 999}, {"brightness", -90}, {"vibrance", 10}}}},
         [](Config& c) { c.default_look = Look{.saturation = 300, .vibrance = 50, .brightness = -50}; }},
        {"set_default_look", {{"look", json::object()}}, [](Config& c) { c.default_look = Look{}; }},
    };
    // The cases run in order on one core, so each expectation starts from what the earlier ones
    // stored. The empty hotkeys object must give 36 although the case before it stored 45.
    for (const auto& c : cases) {
        // The brackets put a std::string on one side of each plus; two plain character pointers
        // cannot be added.
        SCOPED_TRACE(c.command + (" " + c.args.dump()));
        Config want = settings();
        c.change(want);
        EXPECT_EQ(answered_config(call(c.command, c.args)), want);
        EXPECT_EQ(settings(), want);
        EXPECT_EQ(saved_file(), config_to_pretty_json(want));
    }
    // The front end takes these answers: none of them announces anything.
    EXPECT_TRUE(events().empty());
}

TEST_F(SettingsCommands, TheClampedDefaultLookReachesTheScreen) {
    start_core();
    ASSERT_TRUE(call("set_default_look", {{"look", {{"saturation", 999}, {"contrast", 20}}}}));
    // The second call below expects nothing, so this one also takes the sent looks away.
    const auto sent = looks_sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].look, (Look{.saturation = 300, .contrast = 50}));

    // The same value again still saves, and sends nothing new.
    files->write_file(config_path, "scribbled");
    // 300 and 50 are what 999 and 20 were clamped to, so the look stays equal. The scribbled file
    // can match the settings again only if this call writes it.
    ASSERT_TRUE(call("set_default_look", {{"look", {{"saturation", 300}, {"contrast", 50}}}}));
    EXPECT_TRUE(looks_sent().empty());
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
}

TEST_F(SettingsCommands, PausingUpdatesTheTrayAndThePictureButAnnouncesNothing) {
    start_core();
    harness.on_loop([&] { ASSERT_TRUE(build_app_tray(*harness.shell, true)); });
    const auto icon = harness.trays->icons().at(0);
    const auto pause = harness.shell->state().try_get<TrayPauseItem>()->item;
    ASSERT_EQ(pause->text(), "Pause colors");

    EXPECT_FALSE(answered_config(call("set_enabled", {{"on", false}})).enabled);
    EXPECT_EQ(pause->text(), "Resume colors");
    EXPECT_EQ(icon->tooltip(), "Test App (paused)");
    // The picture's side of the pause: the look last made active now names the pause as its
    // source.
    EXPECT_EQ(live().last_active->source, LookSource(PausedSource{}));
    EXPECT_TRUE(events().empty());

    EXPECT_TRUE(answered_config(call("set_enabled", {{"on", true}})).enabled);
    EXPECT_EQ(pause->text(), "Pause colors");
    EXPECT_EQ(icon->tooltip(), "Test App");
}

TEST_F(SettingsCommands, TheTrayHintIsDoneOnceAndAnswersNull) {
    start_core();
    // This command answers null instead of the record, so its effect is read from the settings and
    // the file.
    EXPECT_EQ(call("tray_hint_done"), json(nullptr));
    EXPECT_TRUE(settings().tray_hint_shown);
    ASSERT_TRUE(saved_file());
    EXPECT_NE(saved_file()->find("\"trayHintShown\": true"), std::string::npos);
}
