// A display mode on trial: who ends it and how, the tokens, the timer, the log and the
// event. The timers are the test's: each fires when the test says its 15 seconds are over.
#include "displays/display_trial.hpp"

#include "displays/display_desk.hpp"

namespace {
// Exercises the life of a trial: display_try logs the request, puts back a pending trial, applies
// the new setting unstored, and leaves it in the slot with a token and a timer. The slot holds one
// trial at most, which ends by being kept, reverted, timed out, replaced or put back at exit. The
// token ties a later request or timer to its own trial, so a late one finds nothing to do.
// RecordedEvents collects what the front end would be told, and the tests fire the timers by hand.
class RecordedEvents : public FrontEndEvents {
public:
    void emit(std::string_view event, std::string_view payload_json) override {
        sent.emplace_back(event, payload_json);
    }
    std::vector<std::pair<std::string, std::string>> sent;
};

struct DisplayTrials : DisplayDesk {
    std::shared_ptr<RecordedEvents> events = std::make_shared<RecordedEvents>();
    std::shared_ptr<TrialSlot> slot = std::make_shared<TrialSlot>();
    // The counter is raised before its value is used, so the first trial gets token 2.
    Guarded<uint64_t> counter{1};
    std::vector<std::function<void()>> timers;  // in the order the trials started them
    std::vector<std::chrono::seconds> waits;
    // Set to false, it makes the machine below fail to start a timer.
    bool timers_start = true;

    void SetUp() override {
        // The base must run first, as it installs the log that the tries write to.
        DisplayDesk::SetUp();
        SimDisplayModes second = gaming_panel();
        // The simulated driver refuses modes a panel doesn't offer, so the second display's own
        // mode has to be in its list for a trial there to be undone.
        second.modes.push_back(mode_at(2560, 1440, 165));
        second.current = mode_at(2560, 1440, 165);
        make_world({display_of(display1, gaming_panel()), display_of(display2, second)});
    }

    // Supplies the simulated devices, the recorded events and a timer starter that stores the
    // callback instead of waiting. Firing timers[n] then plays the end of that trial's wait, at
    // whatever point the test chooses.
    TrialMachine machine() {
        return {devices, events, [this](std::chrono::seconds wait, std::function<void()> expire)
                                     -> std::expected<void, std::string> {
                    // Fails before anything is recorded, so waits and timers hold just the timers
                    // that did start.
                    if (!timers_start) return std::unexpected("Resource temporarily unavailable");
                    waits.push_back(wait);
                    timers.push_back(std::move(expire));
                    return {};
                }};
    }
    std::expected<DisplayTrial, std::string> try_setting(const std::string& device, Setting setting) {
        return display_try(machine(), slot, counter, device, setting);
    }
    // A copy of the slot's content, empty when no trial is pending.
    std::optional<DisplayTrial> pending() { return slot->copy(); }
    SimMode on_screen(std::size_t display) { return shown(display).mode; }
};

const Setting hd_60{{1920, 1080, 60}, false};
const Setting hd_120{{1920, 1080, 120}, false};
// The mode gaming_panel starts in, and so the previous setting expected of trials on the first
// display.
const Setting hd_144{{1920, 1080, 144}, false};
const Setting square_stretched{{1280, 1024, 60}, true};
const std::string timed_out_line = R"(display change timed out, reverted \\.\DISPLAY1)";
}  // namespace

TEST_F(DisplayTrials, ATryChangesTheModeUnstoredAndLeavesItPendingWithATimer) {
    const auto trial = try_setting(display1, square_stretched);
    ASSERT_TRUE(trial) << trial.error();
    EXPECT_EQ(*trial, (DisplayTrial{display1, hd_144, square_stretched, 2, 15}));
    EXPECT_EQ(pending(), trial);
    // The last member is false: the mode is on screen but not stored.
    EXPECT_EQ(shown(0), (SimModeShown{mode_at(1280, 1024, 60), true, std::nullopt, false}));
    EXPECT_EQ(waits, std::vector{std::chrono::seconds(15)});
    EXPECT_EQ(to_compact_json(*trial),
              R"({"token":2,"device":"\\\\.\\DISPLAY1","previous":{"mode":{"width":1920,"height":1080,"hz":144},)"
              R"("stretch":false},"applied":{"mode":{"width":1280,"height":1024,"hz":60},"stretch":true},"seconds":15})");
}

TEST_F(DisplayTrials, TokensCountFromTwoAndAFailedTryTakesNone) {
    EXPECT_EQ(try_setting(display1, hd_60)->token, 2u);
    // The panel doesn't offer 640 × 480, and the next line names an unknown display. Neither uses
    // up a token, so the try after them gets 3 and not 5.
    EXPECT_FALSE(try_setting(display1, {{640, 480, 60}, false}));
    EXPECT_FALSE(try_setting(R"(\\.\DISPLAY9)", hd_60));
    EXPECT_EQ(try_setting(display1, hd_120)->token, 3u);
}

TEST_F(DisplayTrials, TheLogLineComesBeforeAnyCheck) {
    (void)try_setting(display1, {{1920, 1080, 144}, false});
    (void)try_setting(R"(\\.\DISPLAY9)", square_stretched);
    // One request asks for the mode already in use, the other for a display that can't be read;
    // both lines are there, so logging doesn't wait for either finding.
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{
                  R"(display try \\.\DISPLAY1 Setting { mode: Mode { width: 1920, height: 1080, hz: 144 }, stretch: false })",
                  R"(display try \\.\DISPLAY9 Setting { mode: Mode { width: 1280, height: 1024, hz: 60 }, stretch: true })",
              }));
}

TEST_F(DisplayTrials, ATryWithTheSettingInUseIsATrialAsWell) {
    const auto trial = try_setting(display1, hd_144);
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->previous, trial->applied);
    // No shortcut for an unchanged setting: it needs keeping or it times out like any other trial.
    EXPECT_EQ(timers.size(), 1u);
}

TEST_F(DisplayTrials, ATryWhilePendingOnAnotherDisplayPutsThatOneBackFirst) {
    ASSERT_TRUE(try_setting(display1, hd_60));
    const auto second = try_setting(display2, {{1920, 1080, 120}, false});
    ASSERT_TRUE(second);
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 144));
    // Putting a trial back also stores the old mode, unlike the try itself.
    EXPECT_TRUE(shown(0).stored);
    EXPECT_EQ(second->previous, (Setting{{2560, 1440, 165}, false}));

    // The first trial's timer wakes to a later token and does nothing.
    timers[0]();
    // The timer carries token 2 while the slot holds token 3. Without that comparison the first
    // timer would cut the second trial short.
    EXPECT_EQ(pending(), second);
    EXPECT_EQ(on_screen(1), mode_at(1920, 1080, 120));
    EXPECT_TRUE(events->sent.empty());
    EXPECT_EQ(std::ranges::count(log_lines(), timed_out_line), 0);
}

TEST_F(DisplayTrials, ASecondTryOnTheSameDisplayGoesBackToTheFirstsPrevious) {
    ASSERT_TRUE(try_setting(display1, hd_120));
    const auto second = try_setting(display1, hd_60);
    ASSERT_TRUE(second);
    // The first trial is put back before the current setting is read, so previous is 144 Hz and
    // not the 120 Hz that was itself on trial.
    EXPECT_EQ(second->previous, hd_144);
    EXPECT_EQ(revert_pending_trial(*devices, *slot, second->token), TrialOutcome::reverted);
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 144));
}

TEST_F(DisplayTrials, TheTimerUndoesThePendingTrialLogsItAndAnnouncesIt) {
    ASSERT_TRUE(try_setting(display1, hd_120));
    const auto trial = try_setting(display1, hd_60);
    ASSERT_TRUE(trial);
    // Index 1 is the second trial's timer; the first one belongs to a trial already replaced.
    timers[1]();
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 144));
    EXPECT_TRUE(shown(0).stored);
    EXPECT_EQ(pending(), std::nullopt);
    EXPECT_EQ(log_lines().back(), timed_out_line);
    // The payload is the try's answer.
    EXPECT_EQ(events->sent, (std::vector<std::pair<std::string, std::string>>{
                                {"display-reverted", to_compact_json(*trial)}}));

    EXPECT_EQ(display_keep(*devices, *slot, trial->token),
              std::unexpected("That change already timed out and was undone."));
    // The same late token is an error when keeping but an outcome when reverting, because the
    // display is already back as the caller wanted.
    EXPECT_EQ(revert_pending_trial(*devices, *slot, trial->token), TrialOutcome::timed_out);
}

TEST_F(DisplayTrials, ATimerWhoseRevertIsRefusedStillLogsAndAnnounces) {
    ASSERT_TRUE(try_setting(display1, hd_60));
    // Set after the try, so the refusal meets the timer's revert and not the change before it.
    world->with([](SimState& state) { state.machine.displays[0].modes.refusals = {{.test = disp_change::failed}}; });
    timers[0]();
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 60));
    // The trial is gone even though the screen still shows 60 Hz: the timer makes one attempt and
    // doesn't leave the trial pending.
    EXPECT_EQ(pending(), std::nullopt);
    EXPECT_EQ(log_lines().back(), timed_out_line);
    EXPECT_EQ(events->sent.size(), 1u);
}

TEST_F(DisplayTrials, KeepingStoresTheModeAndTheTimerThenFindsNothing) {
    const auto trial = try_setting(display1, square_stretched);
    ASSERT_TRUE(trial);
    EXPECT_EQ(display_keep(*devices, *slot, trial->token), TrialOutcome::kept);
    // Keeping applies the setting once more, this time with the flag that stores it.
    EXPECT_EQ(calls<ModeChange>().back().flags, cds_update_registry);
    EXPECT_EQ(shown(0), (SimModeShown{mode_at(1280, 1024, 60), true, std::nullopt, true}));
    timers[0]();
    EXPECT_EQ(on_screen(0), mode_at(1280, 1024, 60));
    EXPECT_TRUE(events->sent.empty());
    EXPECT_EQ(std::ranges::count(log_lines(), timed_out_line), 0);
}

TEST_F(DisplayTrials, OnlyThePendingTokenIsKeptOrReverted) {
    const auto trial = try_setting(display1, hd_60);
    ASSERT_TRUE(trial);
    // Zero, the counter's starting value, the token after the pending one and the largest possible
    // value: any mismatch, lower or higher, is turned away.
    for (uint64_t other : {uint64_t{0}, uint64_t{1}, trial->token + 1, ~uint64_t{0}}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(display_keep(*devices, *slot, other), std::unexpected("That change already timed out and was undone."));
        EXPECT_EQ(revert_pending_trial(*devices, *slot, other), TrialOutcome::timed_out);
    }
    // A wrong token must leave the trial untouched, so its owner can still keep or revert it.
    EXPECT_EQ(pending(), trial);
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 60));
}

TEST_F(DisplayTrials, ARefusedKeepLeavesTheTrialOutForGood) {
    const auto trial = try_setting(display1, hd_60);
    ASSERT_TRUE(trial);
    // Only the change is refused; the test before it passes, so the keep fails at its last step.
    world->with([](SimState& state) { state.machine.displays[0].modes.refusals = {{.change = disp_change::restart}}; });
    EXPECT_EQ(display_keep(*devices, *slot, trial->token), std::unexpected("Windows wants a restart for that mode."));
    // The trial leaves the slot whether or not storing works, so neither a later revert nor the
    // timer finds it.
    EXPECT_EQ(pending(), std::nullopt);
    EXPECT_EQ(revert_pending_trial(*devices, *slot, trial->token), TrialOutcome::timed_out);
    timers[0]();
    EXPECT_TRUE(events->sent.empty());
}

TEST_F(DisplayTrials, ARefusedTryChangesNothingAfterUndoingThePendingTrial) {
    ASSERT_TRUE(try_setting(display1, hd_60));
    // The second panel has 165 Hz at this size but not 240, so the refusal comes after the first
    // display was put back.
    EXPECT_EQ(try_setting(display2, {{2560, 1440, 240}, false}), std::unexpected("The display doesn't support that mode."));
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 144));
    EXPECT_EQ(on_screen(1), mode_at(2560, 1440, 165));
    EXPECT_EQ(pending(), std::nullopt);
    // The one timer is the first trial's; a refused try starts none.
    EXPECT_EQ(timers.size(), 1u);
}

TEST_F(DisplayTrials, ATryOnAnUnknownDisplayStillUndoesThePendingTrial) {
    ASSERT_TRUE(try_setting(display1, hd_60));
    // The unknown display is noticed only after the pending trial has been undone, so the error
    // arrives together with a change on the first display.
    EXPECT_EQ(try_setting(R"(\\.\DISPLAY9)", hd_60), std::unexpected(R"(Couldn't read \\.\DISPLAY9's current mode.)"));
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 144));
    EXPECT_EQ(pending(), std::nullopt);
}

TEST_F(DisplayTrials, WhenThePendingTrialCannotBeUndoneTheNewOneIsNotTried) {
    ASSERT_TRUE(try_setting(display1, hd_60));
    world->with([](SimState& state) { state.machine.displays[0].modes.refusals = {{.test = disp_change::failed}}; });
    // The sentence is about the first display's failed undo, though the try named the second,
    // which stays as it was.
    EXPECT_EQ(try_setting(display2, {{1920, 1080, 120}, false}), std::unexpected("The display driver refused that mode."));
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 60));
    EXPECT_EQ(on_screen(1), mode_at(2560, 1440, 165));
    // The slot is emptied although the undo failed, so the next try isn't blocked by the same
    // trial.
    EXPECT_EQ(pending(), std::nullopt);
}

TEST_F(DisplayTrials, WithoutItsTimerATrialIsUndoneAtOnceAndItsTokenGivenBack) {
    timers_start = false;
    EXPECT_EQ(try_setting(display1, hd_60),
              std::unexpected("The change was undone: its 15-second safety timer couldn't be started."));
    // A trial nobody would end must not stay on screen, so the change is reversed before the error
    // is returned.
    EXPECT_EQ(on_screen(0), mode_at(1920, 1080, 144));
    EXPECT_EQ(pending(), std::nullopt);
    timers_start = true;
    // Token 2 is handed out again, which shows that the failed attempt lowered the counter too.
    EXPECT_EQ(try_setting(display1, hd_60)->token, 2u);
}

TEST_F(DisplayTrials, TheExitPutsThePendingTrialBackWithoutAWord) {
    ASSERT_TRUE(try_setting(display1, square_stretched));
    // Taken after the try, so its own log line is included and just the exit is measured.
    const auto lines_before = log_lines();
    revert_trial_at_exit(*devices, *slot);
    // Mode and stretch are both back, and stored.
    EXPECT_EQ(shown(0), (SimModeShown{mode_at(1920, 1080, 144), false, std::nullopt, true}));
    EXPECT_EQ(pending(), std::nullopt);
    EXPECT_EQ(log_lines(), lines_before);
    EXPECT_TRUE(events->sent.empty());
    // Nothing pending: nothing to do.
    const auto changes = calls<ModeChange>().size();
    revert_trial_at_exit(*devices, *slot);
    // An empty slot leads to no display call at all, not even a test.
    EXPECT_EQ(calls<ModeChange>().size(), changes);
}
