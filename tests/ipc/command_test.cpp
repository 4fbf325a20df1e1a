/*
 * Calls commands by name through the harness's page side and checks the answer or the error text
 * that comes back. Most tests call start_core first, because it registers the Core that the
 * settings commands look up; the test about missing state leaves it out on purpose. Settings are
 * checked both in memory and in the in-memory file, since a change can hold in one without
 * reaching the other.
 */
#include <future>

#include "ipc/command_harness.hpp"

namespace {

using nlohmann::json;

// Every command that reads the shared state, with arguments that would otherwise be good.
const std::vector<std::pair<std::string, json>> core_commands = {
    {"state_get", json::object()},
    {"engine_status", json::object()},
    {"set_enabled", {{"on", true}}},
    {"set_auto_switch", {{"on", true}}},
    {"set_default_look", {{"look", json::object()}}},
    {"set_hotkeys", {{"hotkeys", json::object()}}},
    {"set_ui", {{"ui", json::object()}}},
    {"tray_hint_done", json::object()},
    {"preview_look", json::object()},
    {"set_compare", {{"on", true}}},
    {"game_upsert", {{"exe", "a.exe"}, {"name", ""}, {"look", json::object()}}},
    {"game_remove", {{"exe", "a.exe"}}},
    {"saved_add", {{"name", "x"}, {"look", json::object()}}},
    {"saved_remove", {{"name", "x"}}},
    {"set_dark_boost", {{"boost", json::object()}}},
    {"set_zoom", {{"zoom", json::object()}}},
    {"set_crosshair", {{"crosshair", json::object()}}},
    {"display_try", {{"device", "\\\\.\\DISPLAY1"}, {"setting", {{"mode", {1920, 1080, 60}}, {"stretch", false}}}}},
    {"display_keep", {{"token", 2}}},
    {"display_revert", {{"token", 2}}},
    {"display_set_hdr", {{"device", "\\\\.\\DISPLAY1"}, {"on", true}}},
    {"phone_get", json::object()},
    {"phone_start", json::object()},
    {"phone_stop", json::object()},
};

}  // namespace

using Commands = CommandTest;

// The names are near misses of real commands: other case, a space before or after, a letter too
// few or too many. The argument would suit set_enabled, so a lookup that trimmed or folded names
// would switch something and answer with settings instead of this error. The error repeats the
// name untouched, so the empty name leaves two spaces in a row.
TEST_F(Commands, NamesThatAreNoCommandAreNotFound) {
    start_core();
    // Exact names only.
    for (const char* name : {"Set_Enabled", "set_enabled ", " set_enabled", "set_enable", "set_enabled_",
                             "SET_ENABLED", "Display_list", "display_list ", "display_tries", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(name, {{"on", true}}), std::unexpected(std::string("Command ") + name + " not found"));
    }
    EXPECT_EQ(files->read_file(config_path), std::nullopt);
}

// No start_core here, so no Core is managed. The arguments in the table are well formed, which
// leaves the missing state as the reason for each error. A new command that reads the Core belongs
// in that table, or this test doesn't cover it.
TEST_F(Commands, BeforeCoreIsRegisteredTheSharedStateIsMissing) {
    for (const auto& [name, args] : core_commands) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(name, args), std::unexpected("state not managed for field `core` on command `" + name +
                                                    "`. You must call `.manage()` before using this command"));
    }
    // The state is looked up before the arguments: broken ones make no difference.
    EXPECT_EQ(call("set_enabled", {{"on", "yes"}}).error(),
              "state not managed for field `core` on command `set_enabled`. You must call `.manage()` before using "
              "this command");

    // What needs no shared state answers already.
    EXPECT_TRUE(call("app_info"));
    EXPECT_EQ(call("gamma_range_get"), json(false));
    // JSON null is the success of a command with nothing to tell; an error would come back as the
    // unexpected side.
    EXPECT_EQ(call("hide_window"), json(nullptr));
    EXPECT_TRUE(call("share_encode", {{"name", "x"}, {"look", json::object()}}));
    // This error is the decoder's own, which shows that the command ran and got past the lookup of
    // state.
    EXPECT_TRUE(call("share_decode", {{"code", "nothing"}}).error().starts_with("That isn't a look code."));
}

// Errors inside a record carry the path to the member, as in "saturation: expected an integer from
// 0 to 65535". The numbers lie just outside their type or well past it: 70000 for 16 bits, 40000
// for a signed 16-bit offset, -1 for an unsigned value. The game_upsert rows fix the reading
// order: with exe and look both 5 only exe is reported, and once exe is good, the missing name
// comes before the bad look.
TEST_F(Commands, ArgumentFailuresNameTheKeyTheCommandAndTheReason) {
    start_core();
    struct Case {
        const char* command;
        json args;
        std::string answer;
    };
    const Case cases[] = {
        {"set_enabled", json::object(),
         "invalid args `on` for command `set_enabled`: command set_enabled missing required key on"},
        {"set_enabled", {{"on", "yes"}}, "invalid args `on` for command `set_enabled`: expected true or false, found \"yes\""},
        {"set_enabled", {{"on", 1}}, "invalid args `on` for command `set_enabled`: expected true or false, found 1"},
        {"set_enabled", {{"on", nullptr}}, "invalid args `on` for command `set_enabled`: expected true or false, found null"},
        {"set_default_look", {{"look", nullptr}},
         "invalid args `look` for command `set_default_look`: expected an object or an array, found null"},
        {"set_default_look", {{"look", {{"saturation", 70000}}}},
         "invalid args `look` for command `set_default_look`: saturation: expected an integer from 0 to 65535, found "
         "70000"},
        {"set_hotkeys", {{"hotkeys", {{"pause", -1}}}},
         "invalid args `hotkeys` for command `set_hotkeys`: pause: expected an integer from 0 to 4294967295, found -1"},
        {"set_hotkeys", {{"hotkeys", {1, 2, 3, 4}}},
         "invalid args `hotkeys` for command `set_hotkeys`: expected at most 3 elements, found 4"},
        {"set_ui", {{"ui", {{"accent", 3}}}}, "invalid args `ui` for command `set_ui`: accent: expected a string, found 3"},
        {"preview_look", {{"look", 5}}, "invalid args `look` for command `preview_look`: expected an object or an array, found 5"},
        {"preview_look", {{"look", "warm"}},
         "invalid args `look` for command `preview_look`: expected an object or an array, found \"warm\""},
        // In the order of the arguments, and no further than the first that fails.
        {"game_upsert", {{"exe", 5}, {"look", 5}},
         "invalid args `exe` for command `game_upsert`: expected a string, found 5"},
        {"game_upsert", {{"exe", "a.exe"}, {"look", 5}},
         "invalid args `name` for command `game_upsert`: command game_upsert missing required key name"},
        {"game_upsert", {{"exe", "a.exe"}, {"name", "A"}, {"look", json::array()}, {"previousExe", 5}},
         "invalid args `previousExe` for command `game_upsert`: expected a string, found 5"},
        {"game_upsert", {{"exe", "a.exe"}, {"name", "A"}, {"previousExe", "b.exe"}},
         "invalid args `look` for command `game_upsert`: command game_upsert missing required key look"},
        {"saved_add", {{"name", nullptr}, {"look", json::object()}},
         "invalid args `name` for command `saved_add`: expected a string, found null"},
        {"set_dark_boost", {{"boost", {{"current", 1.5}}}},
         "invalid args `boost` for command `set_dark_boost`: current: expected an integer from 0 to "
         "18446744073709551615, found 1.5"},
        {"set_zoom", {{"zoom", {{"level", 70000}}}},
         "invalid args `zoom` for command `set_zoom`: level: expected an integer from 0 to 65535, found 70000"},
        {"set_crosshair", {{"crosshair", {{"offsetX", 40000}}}},
         "invalid args `crosshair` for command `set_crosshair`: offsetX: expected an integer from -32768 to 32767, "
         "found 40000"},
        {"share_encode", {{"look", json::object()}},
         "invalid args `name` for command `share_encode`: command share_encode missing required key name"},
        {"share_decode", {{"code", json::array()}},
         "invalid args `code` for command `share_decode`: expected a string, found []"},
    };
    // Taken before the loop and compared once after it, so a change made by any row shows up,
    // though not which row made it.
    const Config before = settings();
    for (const auto& c : cases) {
        // The parentheses build a std::string first; without them the two character pointers would
        // be added, which doesn't compile.
        SCOPED_TRACE(c.command + (" " + c.args.dump()));
        EXPECT_EQ(call(c.command, c.args), std::unexpected(c.answer));
    }
    // Nothing changed, nothing was saved, nothing reached the screen or the pages.
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(saved_file(), std::nullopt);
    EXPECT_TRUE(drain_screen().empty());
    EXPECT_TRUE(events().empty());
    // Two rows give preview_look a bad look; neither may leave a preview behind.
    EXPECT_EQ(live().preview, std::nullopt);
}

// Null, an array, a bool and a string are all treated as an object without members. A required key
// is then reported as missing, not as mistyped, and preview_look, whose look is optional, succeeds
// with null.
TEST_F(Commands, ArgumentsThatAreNoObjectLackEveryRequiredKey) {
    start_core();
    // The page host sends only objects; a handler reached another way still answers in form.
    for (const json& args : {json(nullptr), json::array({true}), json(true), json("on")}) {
        SCOPED_TRACE(args.dump());
        EXPECT_EQ(call("set_enabled", args),
                  std::unexpected(std::string(
                      "invalid args `on` for command `set_enabled`: command set_enabled missing required key on")));
        // An argument that may be left out is left out.
        EXPECT_EQ(call("preview_look", args), json(nullptr));
    }
    EXPECT_EQ(saved_file(), std::nullopt);
}

// Unknown members are skipped at both depths: wobble inside the zoom record and extra beside it.
// The level of 300 still arrives, so skipping them doesn't drop the rest of the record.
TEST_F(Commands, MembersNoArgumentNamesAreIgnored) {
    start_core();
    const Config answered = answered_config(call("set_zoom", {{"zoom", {{"level", 300}, {"wobble", 2}}}, {"extra", 1}}));
    EXPECT_EQ(answered.zoom.level, 300);
}

// Both calls are sent before either answer is awaited. Waiting for the second first is what tests
// the order: once it is ready, the first must be ready with no wait at all. The sizes 1 and 2 show
// that each answer holds the settings as they were after its own command, and that the second
// command built on the first one's result.
TEST_F(Commands, CommandsAreAnsweredInArrivalOrderEachSeeingTheLast) {
    start_core();
    auto first = harness.pages->send("saved_add", {{"name", "one"}, {"look", json::object()}});
    auto second = harness.pages->send("saved_add", {{"name", "two"}, {"look", json::object()}});
    ASSERT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    ASSERT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(answered_config(first.get()).saved.size(), 1u);
    EXPECT_EQ(answered_config(second.get()).saved.size(), 2u);
}

// The settings folder exists but refuses writes, so the save inside set_auto_switch fails. The
// command still answers with the changed settings and the memory copy keeps the change; only the
// file is absent. The folder is locked before the command runs, as a save that got through would
// leave a file for the last check to find.
TEST_F(Commands, AFailedSaveStillAnswersAndTheChangeHolds) {
    ASSERT_TRUE(files->create_dirs("/data/Brivel Hueloft"));
    files->make_read_only("/data/Brivel Hueloft");
    start_core();
    const Config answered = answered_config(call("set_auto_switch", {{"on", false}}));
    EXPECT_FALSE(answered.auto_switch);
    EXPECT_FALSE(settings().auto_switch);
    EXPECT_EQ(saved_file(), std::nullopt);
}
