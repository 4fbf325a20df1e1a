// The display commands as the front end calls them: their arguments, their answers' JSON,
// the event that ends a trial that ran out, and the exit's silent revert.
#include "app/exit.hpp"
#include "displays/display_machine.hpp"
#include "ipc/command_harness.hpp"
#include "platform/sim/display_config.hpp"
#include "platform/sim/display_devices.hpp"
#include "platform/sim/manual_clock.hpp"
#include "settings/log.hpp"

namespace {
using nlohmann::json;

// A raw string, so these are the real backslashes; in the expected JSON texts each one appears
// doubled.
const std::string display1 = R"(\\.\DISPLAY1)";

// A machine with one primary display at 1920 by 1080 and 144 Hz. It offers a slower rate at the
// same size and one mode of another shape, 1280 by 1024, so a test can change the rate alone or
// the size together with stretching. HDR is supported but starts off.
SimMachine one_panel() {
    SimDisplay panel;
    panel.device = display1;
    panel.modes.primary = true;
    panel.modes.description = "Panel adapter";
    panel.modes.modes = {{1920, 1080, 32, 144}, {1920, 1080, 32, 60}, {1280, 1024, 32, 60}};
    panel.modes.current = SimMode{1920, 1080, 32, 144};
    panel.modes.monitors = {SimDisplayMonitor{.friendly_name = "Panel", .hdr = SimHdr{.supported = true}}};
    SimMachine machine;
    machine.displays = {panel};
    return machine;
}

// Adds simulated displays to the command fixture. The devices and the display configuration share
// one world, so a change made through either shows in shown(). Trial timers are collected instead
// of started: a trial runs out only when a test calls its entry in timers, and no test waits for
// real seconds.
struct DisplayCommands : CommandTest {
    std::shared_ptr<SimWorld> world = std::make_shared<SimWorld>(one_panel());
    std::vector<std::function<void()>> timers;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    void SetUp() override {
        // Must come first: it starts the harness, and the display machine is registered in that
        // shell's state below.
        CommandTest::SetUp();
        install_log(files, std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/data"}}, "/tmp"),
                    clock);
        harness.shell->state().manage(std::make_shared<DisplayMachine>(DisplayMachine{
            std::make_shared<SimDisplayDevices>(world), std::make_shared<SimDisplayConfig>(world),
            [this](std::chrono::seconds, std::function<void()> expire) -> std::expected<void, std::string> {
                // Returning success tells the caller that the timer is armed, so the trial goes
                // ahead.
                timers.push_back(std::move(expire));
                return {};
            }}));
    }
    // The log is installed outside the fixture and would otherwise keep this test's files and
    // clock into the next test.
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    SimModeShown shown() const { return world->screen().displays[0].shown; }
    // A log file that was never written reads as an empty text, so a test can compare with "" to
    // say that nothing was logged.
    std::string log() const { return files->read_file("/data/Brivel Hueloft/logs/brivel-hueloft.log").value_or(""); }
    // The object form of a setting; the array form is written out where a test needs it.
    static json setting(uint32_t width, uint32_t height, uint32_t hz, bool stretch) {
        return {{"mode", {{"width", width}, {"height", height}, {"hz", hz}}}, {"stretch", stretch}};
    }
};
}  // namespace

// start_core is left out, so the list is answered without a Core. The texts are compared as
// dumped, which fixes the order of members as well as their values. Only 1280 by 1024 is listed
// under stretched: it is 5:4 on a panel that runs at 16:9.
TEST_F(DisplayCommands, TheListNeedsNoSharedStateAndIsWrittenInOrder) {
    const auto answer = call("display_list");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer->dump(),
              R"([{"device":"\\\\.\\DISPLAY1","name":"Panel","primary":true,)"
              R"("current":{"mode":{"width":1920,"height":1080,"hz":144},"stretch":false},)"
              R"("modes":[{"width":1920,"height":1080,"hz":144},{"width":1920,"height":1080,"hz":60},)"
              R"({"width":1280,"height":1024,"hz":60}],"stretched":[{"width":1280,"height":1024,"hz":60}],)"
              R"("hdr":{"supported":true,"enabled":false}}])");
}

// Each nested reader puts its own name before the reason, as in "struct Setting: mode: struct
// Mode: hz: ...". A member of the wrong type is reported before one that is missing: a setting
// with only stretch "no" complains about stretch, not about mode. 4294967296 is one more than 32
// bits hold. The token 2.0 is refused although it is a whole number, because JSON keeps it as a
// floating-point value.
TEST_F(DisplayCommands, ArgumentsThatDoNotReadAreRefusedBeforeAnythingHappens) {
    start_core();
    const std::string try_error = "invalid args `setting` for command `display_try`: ";
    struct Case {
        const char* command;
        json args;
        std::string error;
    };
    const Case cases[] = {
        {"display_try", {{"device", display1}, {"setting", "1920x1080"}},
         try_error + R"(expected struct Setting, found "1920x1080")"},
        {"display_try", {{"device", display1}, {"setting", {{"stretch", "no"}}}},
         try_error + "struct Setting: stretch: expected true or false, found \"no\""},
        {"display_try", {{"device", display1}, {"setting", {{"stretch", false}}}},
         try_error + R"(struct Setting: "mode" is missing)"},
        {"display_try", {{"device", display1}, {"setting", json::object()}},
         try_error + R"(struct Setting: "mode" is missing)"},
        {"display_try", {{"device", display1}, {"setting", {{"mode", {1920, 1080, 60}}}}},
         try_error + R"(struct Setting: "stretch" is missing)"},
        {"display_try", {{"device", display1}, {"setting", {{"mode", 60}, {"stretch", false}}}},
         try_error + "struct Setting: mode: expected struct Mode, found 60"},
        {"display_try", {{"device", display1}, {"setting", {{"mode", {{"height", 1080}}}, {"stretch", false}}}},
         try_error + R"(struct Setting: mode: struct Mode: "width" is missing)"},
        {"display_try", {{"device", display1}, {"setting", {{"mode", {{"width", 1920}, {"height", 1080}}}, {"stretch", false}}}},
         try_error + R"(struct Setting: mode: struct Mode: "hz" is missing)"},
        {"display_try", {{"device", display1}, {"setting", {{"mode", {1920, 1080, 4294967296}}, {"stretch", false}}}},
         try_error + "struct Setting: mode: struct Mode: hz: expected an integer from 0 to 4294967295, found 4294967296"},
        {"display_try", {{"device", display1}, {"setting", {{1920, 1080, 60}, false, 1}}},
         try_error + "struct Setting: expected 2 elements, found 3"},
        {"display_try", {{"device", 1}, {"setting", setting(1920, 1080, 60, false)}},
         "invalid args `device` for command `display_try`: expected a string, found 1"},
        {"display_try", {{"device", display1}},
         try_error + "command display_try missing required key setting"},
        {"display_keep", {{"token", -1}},
         "invalid args `token` for command `display_keep`: expected an integer from 0 to 18446744073709551615, found -1"},
        {"display_revert", {{"token", 2.0}},
         "invalid args `token` for command `display_revert`: expected an integer from 0 to 18446744073709551615, found 2.0"},
        {"display_set_hdr", {{"device", display1}, {"on", 1}},
         "invalid args `on` for command `display_set_hdr`: expected true or false, found 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        EXPECT_EQ(call(c.command, c.args), std::unexpected(c.error));
    }
    // An empty log and the starting mode show that no refused call got as far as the display.
    EXPECT_EQ(log(), "");
    EXPECT_EQ(shown().mode, (SimMode{1920, 1080, 32, 144}));
}

TEST_F(DisplayCommands, ASettingAndAModeMayComeAsArrays) {
    start_core();
    // Members are taken by position: width, height and rate for the mode, then stretch. The inner
    // braces become a JSON array because they don't start with a string; a list of pairs that do
    // would become an object.
    const auto trial = call("display_try", {{"device", display1}, {"setting", {{1280, 1024, 60}, true}}});
    ASSERT_TRUE(trial) << trial.error();
    EXPECT_EQ((*trial)["applied"].dump(), R"({"mode":{"width":1280,"height":1024,"hz":60},"stretch":true})");
}

// The first trial gets token 2. It lowers the rate from 144 to 60 Hz, and running its timer by
// hand puts 144 back. The event must carry the same text that the try answered, so a page can
// match the two.
TEST_F(DisplayCommands, ATrialRunsOutWithTheEventThatCarriesTheTrysAnswer) {
    start_core();
    const auto trial = call("display_try", {{"device", display1}, {"setting", setting(1920, 1080, 60, false)}});
    ASSERT_TRUE(trial) << trial.error();
    EXPECT_EQ(trial->dump(),
              R"({"token":2,"device":"\\\\.\\DISPLAY1","previous":{"mode":{"width":1920,"height":1080,"hz":144},)"
              R"("stretch":false},"applied":{"mode":{"width":1920,"height":1080,"hz":60},"stretch":false},"seconds":15})");
    EXPECT_EQ(shown().mode, (SimMode{1920, 1080, 32, 60}));
    ASSERT_EQ(timers.size(), 1u);
    timers[0]();
    EXPECT_EQ(shown().mode, (SimMode{1920, 1080, 32, 144}));
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, std::string>>{{"display-reverted", trial->dump()}}));
    // A late revert is no error, as the old mode is already back; a late keep is one, since the
    // change it wanted to keep is gone.
    EXPECT_EQ(call("display_revert", {{"token", 2}}), json("timedOut"));
    EXPECT_EQ(call("display_keep", {{"token", 2}}), std::unexpected("That change already timed out and was undone."));
}

// The second trial gets token 3. Reverting with the old token 2 answers timedOut, even though that
// trial was kept, and leaves the pending one alone: token 3 can still be reverted afterwards. That
// revert goes back to 1920 by 1080 at 60 Hz, the mode that was kept, not to the 144 Hz from the
// start.
TEST_F(DisplayCommands, KeepAndRevertAnswerTheirOutcome) {
    start_core();
    ASSERT_TRUE(call("display_try", {{"device", display1}, {"setting", setting(1920, 1080, 60, false)}}));
    EXPECT_EQ(call("display_keep", {{"token", 2}}), json("kept"));
    EXPECT_TRUE(shown().stored);
    ASSERT_TRUE(call("display_try", {{"device", display1}, {"setting", setting(1280, 1024, 60, true)}}));
    EXPECT_EQ(call("display_revert", {{"token", 2}}), json("timedOut"));
    EXPECT_EQ(call("display_revert", {{"token", 3}}), json("reverted"));
    EXPECT_EQ(shown(), (SimModeShown{{1920, 1080, 32, 60}, false, false, true}));
}

TEST_F(DisplayCommands, ARevertThatWindowsRefusesAnswersItsSentence) {
    start_core();
    ASSERT_TRUE(call("display_try", {{"device", display1}, {"setting", setting(1920, 1080, 60, false)}}));
    // Set only after the try has succeeded, so the refusal meets the way back and not the change
    // itself.
    world->with([](SimState& state) { state.machine.displays[0].modes.refusals = {{.test = disp_change::failed}}; });
    EXPECT_EQ(call("display_revert", {{"token", 2}}), std::unexpected("The display driver refused that mode."));
}

TEST_F(DisplayCommands, HdrAnswersNullOrItsSentence) {
    start_core();
    EXPECT_EQ(call("display_set_hdr", {{"device", display1}, {"on", true}}), json(nullptr));
    EXPECT_EQ(shown().hdr, true);
    // The machine has only DISPLAY1, so this name finds no display and the error is the sentence
    // meant for the user.
    EXPECT_EQ(call("display_set_hdr", {{"device", R"(\\.\DISPLAY2)"}, {"on", true}}),
              std::unexpected("That display isn't connected any more."));
}

// The trial is still pending when the exit event arrives, and its timer is never run, so the
// return to 144 Hz can only come from the exit. The slot must be empty afterwards.
TEST_F(DisplayCommands, TheExitPutsAPendingTrialBackSilentlyBeforeTheColours) {
    start_core();
    ASSERT_TRUE(call("display_try", {{"device", display1}, {"setting", setting(1280, 1024, 60, true)}}));
    // Remembers how long the log is before the exit, so that only what the exit adds is compared.
    const std::string logged = log();
    RunEvent exit = Exit{0};
    ManualClock exit_clock;
    on_run_event(*harness.shell, exit, exit_clock);
    EXPECT_EQ(shown(), (SimModeShown{{1920, 1080, 32, 144}, false, false, true}));
    EXPECT_EQ(core->trial_slot->copy(), std::nullopt);
    // The colours were asked for next: the exit's own line is all that follows.
    EXPECT_EQ(log().substr(logged.size()).substr(20),
              "exit: the color thread did not answer within 2 seconds; colors and vibrance may not be restored\n");
    // Unlike a trial that runs out, this one sends the pages no display-reverted event.
    EXPECT_TRUE(events().empty());
    ASSERT_EQ(timers.size(), 1u);
}
