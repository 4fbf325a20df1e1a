// The colour-apply thread, one step at a time on the simulated machine and a manual clock:
// what it reports at start, fades and zooms, what reaches Windows and when, and the restore.
#include "engine/color_thread.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "color/boost_fade.hpp"
#include "color/display_ramp.hpp"
#include "engine/color_thread_world.hpp"

using namespace std::chrono_literals;

namespace {
// Names for apply's last argument, which chooses whether tone goes through the colour filter or
// the gamma ramps.
constexpr bool through_filter = false;
constexpr bool through_ramps = true;

// By default a look jumps into place with no boost, so a test spells out just what it is about.
ColorMsg apply(const Look& look, std::optional<BoostLook> boost = std::nullopt, bool smooth = false,
               bool use_gamma = through_filter) {
    return color_msg::Apply{look, boost, smooth, use_gamma};
}

ColorMsg zoom(float level, bool smooth = false) { return color_msg::Zoom{level, smooth}; }

// Moves every tone and colour field, and asks the driver for vibrance.
Look everything_moved() {
    return Look{.saturation = 130, .vibrance = 75, .brightness = 10, .contrast = 110, .gamma = 120,
                .temperature = 20, .highlights = -30, .shadows = 40, .blacks = 10, .whites = 20,
                .shadow_tint = 15, .highlight_tint = -10, .red = 105, .green = 98, .blue = 110};
}

Look tones(uint8_t gamma) { return Look{.gamma = gamma}; }

const BoostLook ember{DarkTint::Ember, 60, 20, false};

// For fades in progress: their strength is a sum of float steps, so an exact comparison could fail
// on rounding. Finished fades are compared exactly.
void expect_matrix_near(const ColorMatrix& got, const ColorMatrix& want) {
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "entry " << i;
}

// The furthest any entry of the three channels lies from its counterpart. The entries are widened
// to int so that a difference below zero survives until abs. Used to work out limits for a
// display's max_stray.
int largest_stray(const Ramp& ramp, const Ramp& from) {
    int stray = 0;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i) stray = std::max(stray, std::abs(int(ramp[c][i]) - int(from[c][i])));
    return stray;
}

// Drives a ColorThread by hand on the test's own thread, without the loop around it, so each tick
// and each movement of the clock is the test's choice. A test with a machine of its own calls
// build() first, then start(), and only then sends or steps.
struct ColorThreadSteps : ColorWorld {
    std::unique_ptr<ColorThread> thread;

    void start() {
        // Replaces the thread of an earlier case, so loops can build and start again.
        thread = std::make_unique<ColorThread>(platform, status);
        thread->start();
    }
    // A batch as it comes after an idle wait, and its tick.
    void send(ColorMsg message) {
        // Must come before the tick: it keeps the idle time out of the animation, so the first
        // tick after a rest counts as the shortest step and a fade doesn't leap ahead.
        thread->end_idle();
        handle(std::move(message));
        thread->tick();
    }
    // Hands over a batch of one without a tick, so several messages can be gathered into the next
    // tick. The answer is true once a Restore has ended the thread's work.
    bool handle(ColorMsg message) {
        std::vector<ColorMsg> batch;
        batch.push_back(std::move(message));
        return thread->handle(std::move(batch));
    }
    // A tick after an animating wait that timed out.
    void step() {
        // The clock moves first, because the tick works out its progress from the time passed
        // since the last one.
        clock->advance(animation_wait);
        thread->tick();
    }
    // Steps until nothing animates; answers how long that took.
    std::chrono::nanoseconds settle() {
        const auto from = clock->now();
        // The limit of 1000 steps turns an animation that never ends into a failed expectation
        // instead of a hang.
        for (int i = 0; i < 1000 && thread->animating(); ++i) step();
        EXPECT_FALSE(thread->animating());
        return clock->now() - from;
    }
    // Needs at least one filter write beforehand, since back() on an empty list is undefined.
    ColorMatrix last_matrix() const { return events<EffectWrite>().back().matrix; }
    // The ramp the simulated machine began with, which stays the same when a test changes the ramp
    // on screen.
    Ramp start_ramp(std::size_t display) const {
        return world->with([&](SimState& s) { return s.machine.displays[display].start; });
    }
    Ramp ramp_on_screen(std::size_t display) const { return world->screen().displays[display].ramp; }
};
}  // namespace

TEST_F(ColorThreadSteps, StartReportsWhatWorks) {
    start();
    const EngineStatus s = status->copy();
    EXPECT_TRUE(s.filter_ok);
    EXPECT_EQ(s.filter_error, std::nullopt);
    // Level 10 of 0..63 is 57.9 percent.
    EXPECT_EQ(s.nvidia, (std::vector<NvDisplay>{{"Main", 58, 58}}));
    EXPECT_EQ(s.nvidia_error, std::nullopt);
    // Full strength is also the state with no tone curve on screen; lower values mean that a
    // display refused part of one.
    EXPECT_EQ(s.tone_amount, 1.0f);
    EXPECT_EQ(log_lines(), (std::vector<std::string>{
                               "gamma ramps readable on 2 display(s)",
                               R"(nvidia vibrance: [NvDisplay { name: "Main", original_pct: 58, current_pct: 58 }])",
                           }));
}

TEST_F(ColorThreadSteps, WithoutMagnifierRampsOrDriverItReportsWhyAndGoesOn) {
    // No NVIDIA driver is set up, the only display's ramp is unreadable and the magnifier fails to
    // start, so all three ways to the screen are closed.
    SimMachine bare;
    bare.displays = {{"\\\\.\\DISPLAY1", gamma_ramp(), false}};
    bare.effect_init_error = 126;
    build(bare);
    start();
    EXPECT_EQ(log_lines(), (std::vector<std::string>{
                               "magnifier init failed: Windows' color filter didn't start (error 126).",
                               "gamma ramps readable on 0 display(s)",
                               "no nvidia vibrance: No NVIDIA driver found (nvapi64.dll).",
                           }));

    // The requested state still moves, but nothing reaches Windows.
    send(apply(everything_moved()));
    send(zoom(2.0f, true));
    settle();
    EXPECT_EQ(event_count(), 1u);  // the magnifier's failed start
    // Apart from the two errors the status must equal a default one, so the look and zoom sent
    // above left no trace in it.
    EngineStatus want;
    want.filter_error = "Windows' color filter didn't start (error 126).";
    want.nvidia_error = "No NVIDIA driver found (nvapi64.dll).";
    EXPECT_EQ(status->copy(), want);

    // A Restore still ends the thread when there is nothing to put back.
    EXPECT_TRUE(handle(color_msg::Restore{make_restore_reply().sender}));
    EXPECT_EQ(event_count(), 1u);
}

TEST_F(ColorThreadSteps, ASmoothBoostFadesInOverAboutASixthOfASecond) {
    start();
    const Look look{.saturation = 150};
    send(apply(look, ember, true));
    EXPECT_TRUE(thread->animating());
    const auto took = settle();
    // After the first 4 ms the fade has 156 ms to go in steps of 8 ms, so it ends after 19.5 of
    // them, rounded up to 20: 160 ms. The bounds leave room for about one step either way.
    EXPECT_GE(took, 150ms);
    EXPECT_LE(took, 170ms);

    const auto writes = events<EffectWrite>();
    ASSERT_GE(writes.size(), 15u);
    // The first tick after the idle wait counts as the shortest step: 0.004 s of 0.16.
    expect_matrix_near(writes.front().matrix, fade_matrix(look, ember, 0.025f, through_filter));
    // At full strength the result is exactly the boost's own matrix, and the look's saturation of
    // 150 no longer shows in it.
    EXPECT_EQ(writes.back().matrix, boost_color_matrix(ember));
    // Each tick of a fade must move the picture; a repeated matrix would be a wasted write.
    for (std::size_t i = 1; i < writes.size(); ++i) EXPECT_NE(writes[i].matrix, writes[i - 1].matrix);
}

TEST_F(ColorThreadSteps, AJumpShowsTheWholeBoostInTheFirstTick) {
    start();
    send(apply(Look{}, ember, false));
    // A jump leaves nothing to animate, so the loop can go back to its idle wait.
    EXPECT_FALSE(thread->animating());
    ASSERT_EQ(events<EffectWrite>().size(), 1u);
    EXPECT_EQ(last_matrix(), boost_color_matrix(ember));
}

TEST_F(ColorThreadSteps, AFadeOutKeepsTheOldSetupAndANewBoostTurnsItAround) {
    start();
    const Look look{.red = 130};
    // Jumps to strength 1, the starting point of the sums below.
    send(apply(look, ember, false));
    send(apply(look, std::nullopt, true));  // 1 → 0.975
    step();                                 // → 0.925
    // The message that took the boost away carried no setup, so the thread has to remember Ember
    // until it has faded out.
    expect_matrix_near(last_matrix(), fade_matrix(look, ember, 0.925f, through_filter));

    const BoostLook moonlight{DarkTint::Moonlight, 30, 0, true};
    // Uses handle and not send: the thread is animating, so there is no idle wait to end and the
    // next step counts its full 8 ms, 0.05 of the fade.
    handle(apply(look, moonlight, true));
    step();  // back up from 0.925, with the new setup
    expect_matrix_near(last_matrix(), fade_matrix(look, moonlight, 0.975f, through_filter));
    settle();
    EXPECT_EQ(last_matrix(), fade_matrix(look, moonlight, 1.0f, through_filter));

    send(apply(look, std::nullopt, true));
    settle();
    // Once the strength reaches zero the old boost must be gone entirely, which is why this
    // comparison is exact.
    EXPECT_EQ(last_matrix(), look_color_matrix(look));
}

TEST_F(ColorThreadSteps, ZoomIsKeptWithinOneToFourAndCentredOnThePrimaryScreen) {
    struct Case {
        float level;
        std::vector<TransformWrite> want;
    };
    // The offset is half of what the zoom hides: on a 1920 by 1080 screen at level 4 that is 1920
    // * (1 - 1/4) / 2 = 720 across and 1080 * (1 - 1/4) / 2 = 405 down. At 1.5 a third is hidden,
    // which gives 320 and 180.
    const Case cases[] = {
        {0.5f, {}},  // counts as 1: nothing to change
        {10.0f, {{{4.0f, 720, 405}, true}}},
        {1.5f, {{{1.5f, 320, 180}, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A new world for each case empties the event list and puts the zoom back to 1.
        build(two_display_desk());
        start();
        send(zoom(c.level));
        EXPECT_EQ(events<TransformWrite>(), c.want);
    }
}

TEST_F(ColorThreadSteps, ASmoothZoomCoversTheWholeRangeInAnEighthOfASecond) {
    start();
    send(zoom(4.0f, true));
    const auto took = settle();
    EXPECT_GE(took, 110ms);
    EXPECT_LE(took, 130ms);
    const auto writes = events<TransformWrite>();
    ASSERT_GE(writes.size(), 10u);
    // Strictly rising levels rule out both a repeated write and a step back.
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_GT(writes[i].transform.level, writes[i - 1].transform.level);
    // The last step has to land on 4 exactly and not overshoot it.
    EXPECT_EQ(writes.back().transform, (ZoomTransform{4.0f, 720, 405}));
}

TEST_F(ColorThreadSteps, ARefusedZoomIsReportedAndNotRetriedUntilTheZoomMoves) {
    SimMachine machine = two_display_desk();
    machine.transform_error = 5;
    build(machine);
    start();
    send(zoom(2.0f));
    EXPECT_EQ(status->copy().zoom_error, "Windows refused the zoom (error 5).");
    // The zoom asked for has not changed, so this tick must not try again. Refused attempts are
    // recorded as well, so a retry would show as a second event.
    step();
    EXPECT_EQ(events<TransformWrite>().size(), 1u);

    change([](SimState& s) { s.machine.transform_error.reset(); });
    // A different level is what brings on the next attempt, and its success clears the error.
    send(zoom(3.0f));
    EXPECT_EQ(events<TransformWrite>().size(), 2u);
    EXPECT_EQ(status->copy().zoom_error, std::nullopt);
}

TEST_F(ColorThreadSteps, ARefusedFilterIsTriedAgainAtTheNextTick) {
    SimMachine machine = two_display_desk();
    machine.effect_error = 5;
    build(machine);
    start();
    const Look look{.saturation = 40};
    send(apply(look));
    EXPECT_EQ(status->copy().filter_error, "Windows refused the color filter (error 5).");
    change([](SimState& s) { s.machine.effect_error.reset(); });
    // Unlike a refused zoom, the filter is retried without any new message.
    step();
    EXPECT_EQ(status->copy().filter_error, std::nullopt);
    // After the success a further tick writes nothing, so the list holds just the refused attempt
    // and the accepted one.
    step();
    EXPECT_EQ(events<EffectWrite>(), (std::vector<EffectWrite>{{look_color_matrix(look), false},
                                                               {look_color_matrix(look), true}}));
}

TEST_F(ColorThreadSteps, OneTickWritesZoomFilterRampsThenVibrance) {
    start();
    const auto before = event_count();
    // Without a tick of its own, so that the zoom and the look reach the screen in the same one.
    handle(zoom(2.0f));
    send(apply(everything_moved()));
    const auto all = world->events();
    std::vector<std::size_t> kinds;
    // Skips what start() recorded and keeps only the kind of each later event.
    for (std::size_t i = before; i < all.size(); ++i) kinds.push_back(all[i].index());
    const std::size_t transform = SimEvent(TransformWrite{}).index();
    const std::size_t effect = SimEvent(EffectWrite{}).index();
    const std::size_t ramp = SimEvent(RampWrite{}).index();
    const std::size_t vibrance = SimEvent(VibranceWrite{}).index();
    // The ramp kind appears twice because the desk has two displays.
    EXPECT_EQ(kinds, (std::vector<std::size_t>{transform, effect, ramp, ramp, vibrance}));
}

TEST_F(ColorThreadSteps, AWatcherSeesEachTickAndTheRestoreOnceWholeAndBeforeTheReply) {
    start();
    std::vector<SimScreen> seen;
    auto reply = make_restore_reply();
    // Once set it stays set, so an answer that came too early on any call of the watcher is
    // caught.
    bool replied_before_seen = false;
    world->watch([&](const SimScreen& screen) {
        seen.push_back(screen);
        // A wait of zero seconds only asks whether the answer is there and leaves the clock alone.
        replied_before_seen = replied_before_seen || reply.receiver.wait_for(*clock, 0s);
    });
    seen.clear();  // the screen as the watch began

    handle(zoom(2.0f));
    send(apply(everything_moved()));  // zoom, filter, both ramps and vibrance in one tick
    // Five writes but a single call: the watcher must not see a half-applied look.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], world->screen());
    EXPECT_EQ(seen[0].transform.level, 2.0f);
    EXPECT_NE(seen[0].displays[1].ramp, start_ramp(1));

    seen.clear();
    EXPECT_TRUE(handle(color_msg::Restore{std::move(reply.sender)}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], world->screen());
    // Empty rather than an identity matrix, because the restore stops the filter altogether.
    EXPECT_EQ(seen[0].color_effect, std::nullopt);
    EXPECT_EQ(seen[0].displays[1].ramp, start_ramp(1));
    EXPECT_FALSE(replied_before_seen);
    EXPECT_TRUE(reply.receiver.wait_for(*clock, 0s));
}

TEST_F(ColorThreadSteps, NothingIsWrittenAgainWhenNothingChanged) {
    start();
    send(apply(everything_moved()));
    const auto written = event_count();
    const auto reported = status->copy();
    // The same look again, followed by a tick without any message: neither may cause a write or
    // alter the status.
    send(apply(everything_moved()));
    step();
    EXPECT_EQ(event_count(), written);
    EXPECT_EQ(status->copy(), reported);
}

TEST_F(ColorThreadSteps, RefusedStrengthsFallBackToWeakerOnes) {
    const Look look = tones(200);
    const ToneCurve curve = *look_tone_curve(look);
    // A limit that lets a display take the ramp of `weak` but not that of `strong`.
    const auto between = [&](const Ramp& start, float weak, float strong) {
        // Halfway between the two distances: the weaker ramp stays below the limit and is taken,
        // the stronger one exceeds it and is refused.
        return uint16_t((largest_stray(build_display_ramp(curve, start, weak), start) +
                         largest_stray(build_display_ramp(curve, start, strong), start)) / 2);
    };
    const Ramp start1 = two_display_desk().displays[0].start;
    const Ramp start2 = two_display_desk().displays[1].start;
    struct Case {
        const char* name;
        // No value means no limit; 0 refuses every ramp that differs from the display's own.
        std::optional<uint16_t> limit1, limit2;
        // The status gives the lowest strength over the displays, while each display keeps the
        // strongest ramp it accepted. In the third case the first takes 0.15 and the second 0.5,
        // so 0.15 is reported.
        float amount;
        std::optional<std::string> error;
        float strength1, strength2;  // what reaches each display; 0: nothing
    };
    const Case cases[] = {
        {"both take it whole", std::nullopt, std::nullopt, 1.0f, std::nullopt, 1.0f, 1.0f},
        {"the second takes three quarters", std::nullopt, between(start2, 0.75f, 1.0f), 0.75f,
         "Windows limits how far the tone curve can go, so 75% of it is on screen.", 1.0f, 0.75f},
        {"the weakest display counts", between(start1, 0.15f, 0.3f), between(start2, 0.5f, 0.75f), 0.15f,
         "Windows limits how far the tone curve can go, so 15% of it is on screen.", 0.15f, 0.5f},
        {"the second refuses every strength", std::nullopt, 0, 0.0f,
         "Windows refused the tone curve on \\\\.\\DISPLAY2.", 1.0f, 0.0f},
        {"both refuse", 0, 0, 0.0f, "Windows refused the tone curve on \\\\.\\DISPLAY1, \\\\.\\DISPLAY2.", 0.0f,
         0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimMachine machine = two_display_desk();
        machine.displays[0].max_stray = c.limit1;
        machine.displays[1].max_stray = c.limit2;
        build(machine);
        start();
        send(apply(look));
        EXPECT_EQ(status->copy().tone_amount, c.amount);
        EXPECT_EQ(status->copy().tone_error, c.error);
        // A display that took nothing must still show the ramp it started with.
        EXPECT_EQ(ramp_on_screen(0), c.strength1 > 0 ? build_display_ramp(curve, start1, c.strength1) : start1);
        EXPECT_EQ(ramp_on_screen(1), c.strength2 > 0 ? build_display_ramp(curve, start2, c.strength2) : start2);
    }
}

TEST_F(ColorThreadSteps, ALookWithoutToneChangesPutsTheBaselinesBack) {
    SimMachine machine = two_display_desk();
    // The second display refuses every changed ramp, so the first look leaves an error and an
    // amount of 0 to be cleared.
    machine.displays[1].max_stray = 0;
    build(machine);
    start();
    send(apply(tones(150)));
    EXPECT_EQ(status->copy().tone_amount, 0.0f);

    // Saturation is not a tone change, so this look has no curve and the ramps go back to their
    // baselines.
    send(apply(Look{.saturation = 120}));
    EXPECT_EQ(ramp_on_screen(0), start_ramp(0));
    EXPECT_EQ(ramp_on_screen(1), start_ramp(1));
    // With no curve wanted, the earlier refusal no longer counts and the amount returns to full.
    EXPECT_EQ(status->copy().tone_amount, 1.0f);
    EXPECT_EQ(status->copy().tone_error, std::nullopt);
}

TEST_F(ColorThreadSteps, BaselinesAreReadAgainOnlyWhenTheProgramsRampsComeBack) {
    start();
    const ToneCurve curve150 = *look_tone_curve(tones(150));
    const ToneCurve curve200 = *look_tone_curve(tones(200));
    const Ramp original = start_ramp(0);
    const Ramp calibrated = gamma_ramp(1.3);

    // Another program changes the ramp while ours are on: ours stay laid over the original.
    send(apply(tones(150)));
    // Writes the simulated screen directly, as another program would, without the thread being
    // told.
    change([&](SimState& s) { s.ramps[0] = calibrated; });
    send(apply(tones(200)));
    // Had the baseline been read again here, the program could take a ramp that isn't the
    // display's own for the one to restore.
    EXPECT_EQ(ramp_on_screen(0), build_display_ramp(curve200, original, 1.0f));

    // While the displays show their own ramps, a change by another program becomes the new
    // baseline.
    send(apply(Look{}));
    change([&](SimState& s) { s.ramps[0] = calibrated; });
    send(apply(tones(150)));
    // The curve now lies over the calibrated ramp, so the other program's calibration is kept.
    EXPECT_EQ(ramp_on_screen(0), build_display_ramp(curve150, calibrated, 1.0f));
}

TEST_F(ColorThreadSteps, ADisplayWhoseRampCannotBeReadIsLeftAlone) {
    SimMachine machine = two_display_desk();
    // Without a readable baseline there would be nothing to put back later, so this display must
    // never be written.
    machine.displays[1].readable = false;
    build(machine);
    start();
    EXPECT_EQ(log_lines().front(), "gamma ramps readable on 1 display(s)");
    send(apply(tones(150)));
    send(apply(Look{}));
    for (const auto& write : events<RampWrite>()) EXPECT_EQ(write.device, "\\\\.\\DISPLAY1");
    // One write for the curve and one for the baseline, both on the first display.
    EXPECT_EQ(events<RampWrite>().size(), 2u);
}

TEST_F(ColorThreadSteps, VibranceFollowsTheLookAndPutsBackWhatTheUserSet) {
    start();
    // Lists the levels of all writes since the start, so the expectations below grow from one
    // check to the next.
    const auto levels = [&] {
        std::vector<uint32_t> out;
        for (const auto& write : events<VibranceWrite>()) out.push_back(write.level);
        return out;
    };
    send(apply(Look{.vibrance = 75}));
    // The upper half of the scale is spread over the driver's 0..63: (75 - 50) / 50 * 63 = 31.5,
    // rounded to 32.
    EXPECT_EQ(levels(), (std::vector<uint32_t>{32}));
    EXPECT_EQ(status->copy().nvidia, (std::vector<NvDisplay>{{"Main", 58, 75}}));

    send(apply(Look{.saturation = 120, .vibrance = 75}));
    // Another look with the same vibrance must not write to the driver again.
    EXPECT_EQ(levels().size(), 1u);

    send(apply(Look{.vibrance = 150}));  // the driver's share ends at 100 percent
    send(apply(Look{}));
    // 150 is cut off at 100 percent, level 63. A look that asks for no vibrance then puts back
    // level 10, found at the start.
    EXPECT_EQ(levels(), (std::vector<uint32_t>{32, 63, 10}));

    // The user turns the driver's own vibrance up while the program leaves it alone.
    change([](SimState& s) { s.vibrance[0] = 40; });
    send(apply(Look{.vibrance = 50}));
    // The user's level 40 reads as 50 + 40 / 63 * 50 = 81.7, so 82 is the new original. Asking for
    // 50 is still a request and writes level 0.
    EXPECT_EQ(status->copy().nvidia, (std::vector<NvDisplay>{{"Main", 82, 50}}));
    send(apply(Look{}));
    // The last write is 40 and not 10: the user's newer setting is what comes back.
    EXPECT_EQ(levels(), (std::vector<uint32_t>{32, 63, 10, 0, 40}));
}

TEST_F(ColorThreadSteps, ARefusedVibranceIsReportedAndClearedByTheNextSuccess) {
    SimMachine machine = two_display_desk();
    machine.nvidia->displays[0].set_status = -7;
    build(machine);
    start();
    send(apply(Look{.vibrance = 100}));
    EXPECT_EQ(status->copy().nvidia_error, "Couldn't set vibrance on Main (nvapi status -7).");
    // The refused level must not be reported as current, so both percentages keep their old value.
    EXPECT_EQ(status->copy().nvidia, (std::vector<NvDisplay>{{"Main", 58, 58}}));

    change([](SimState& s) { s.machine.nvidia->displays[0].set_status = 0; });
    send(apply(Look{.vibrance = 90}));
    EXPECT_EQ(status->copy().nvidia_error, std::nullopt);
    EXPECT_EQ(status->copy().nvidia, (std::vector<NvDisplay>{{"Main", 58, 90}}));
}

TEST_F(ColorThreadSteps, RestorePutsEverythingBackBeforeItAnswers) {
    start();
    // Leaves a zoom and a fade unfinished, so the restore has to break off running animations too.
    handle(zoom(3.0f, true));
    send(apply(everything_moved(), ember, true, through_ramps));
    ASSERT_TRUE(thread->animating());
    const auto before = event_count();

    auto reply = make_restore_reply();
    EXPECT_TRUE(handle(color_msg::Restore{std::move(reply.sender)}));
    EXPECT_TRUE(reply.receiver.wait_for(*clock, 2s));

    const auto all = world->events();
    const std::vector<SimEvent> restore(all.begin() + std::ptrdiff_t(before), all.end());
    // The order matters: the filter and the zoom are set to neutral while the magnifier still
    // runs, and only then is it stopped. Ramps and vibrance follow, each with its starting value,
    // here driver level 10.
    EXPECT_EQ(restore, (std::vector<SimEvent>{
                           EffectWrite{identity_matrix(), true},
                           TransformWrite{{1.0f, 0, 0}, true},
                           EffectStop{},
                           RampWrite{"\\\\.\\DISPLAY1", start_ramp(0), true},
                           RampWrite{"\\\\.\\DISPLAY2", start_ramp(1), true},
                           VibranceWrite{0, 10, true},
                       }));
    const EngineStatus s = status->copy();
    // The filter has been stopped, so the status must no longer call it working.
    EXPECT_FALSE(s.filter_ok);
    EXPECT_EQ(s.tone_amount, 1.0f);
    EXPECT_EQ(s.nvidia, (std::vector<NvDisplay>{{"Main", 58, 58}}));
}

TEST_F(ColorThreadSteps, RestoreWritesOnlyWhatTheProgramChanged) {
    start();
    // Only the filter is used by this look; zoom, ramps and vibrance stay as they were found.
    send(apply(Look{.saturation = 120}));
    const auto before = event_count();
    EXPECT_TRUE(handle(color_msg::Restore{make_restore_reply().sender}));
    const auto all = world->events();
    // Writing the untouched parts as well could overwrite settings that belong to the user or
    // another program.
    EXPECT_EQ(std::vector<SimEvent>(all.begin() + std::ptrdiff_t(before), all.end()),
              (std::vector<SimEvent>{EffectWrite{identity_matrix(), true}, EffectStop{}}));
}
