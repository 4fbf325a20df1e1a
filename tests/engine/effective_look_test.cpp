/*
 * Drives apply_effective_look with scripted settings and live state, and checks both of its
 * results: the Active it returns and the messages it sends. Each test writes the config and the
 * live state into a CoreShared, evaluates, then drains the channel on the same thread, so no
 * colour thread or timing is involved. An evaluation is compared with the one before it on the
 * same CoreShared, which is why the table tests build a new one for each row while the change
 * tests keep the fixture's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/effective_look.hpp"

namespace {

// A CoreShared whose colour channel the test reads instead of a colour-apply thread.
struct Evaluation : ::testing::Test {
    // Must be declared before shared: members are initialised in declaration order, and shared's
    // initialiser moves the sender out of this channel. The receiver stays here for sent() to
    // read.
    ColorChannel channel = make_color_channel();
    CoreShared shared{"brivel-hueloft.exe", nullptr, std::make_shared<ColorSink>(std::move(channel.sender))};

    // Empties the queue without waiting, so a second call returns only what was sent after the
    // first. Tests also call it just to discard messages before the next step.
    std::vector<ColorMsg> sent() {
        std::vector<ColorMsg> out;
        while (auto m = channel.receiver.try_receive()) out.push_back(std::move(*m));
        return out;
    }
    // Edits a copy of the config and hands it back whole through replace(). It does not evaluate
    // anything, so a test must call apply_effective_look afterwards to see the effect.
    void settings(auto&& change) {
        shared.config.with([&](SettingsRecord& r) {
            Config config = r.config();
            change(config);
            r.replace(std::move(config));
        });
    }
    void live(auto&& change) { shared.live.with(change); }

    // std::get throws if the message is not an Apply, so a wrong message type fails the test.
    static const color_msg::Apply& apply_of(const ColorMsg& m) { return std::get<color_msg::Apply>(m); }
};

Config with_game(std::string exe, Look look) {
    Config c;
    c.games.push_back({std::move(exe), "The Game", look});
    return c;
}

}  // namespace

TEST_F(Evaluation, FirstEvaluationSendsOneApplyAndNoZoom) {
    auto active = apply_effective_look(shared);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->source, LookSource{DefaultSource{}});
    EXPECT_EQ(active->zoom, 100);
    auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(apply_of(messages[0]).look, Look{});
    EXPECT_FALSE(apply_of(messages[0]).boost);

    // Nothing changed since the first evaluation, so there is neither an Active nor a message.
    EXPECT_FALSE(apply_effective_look(shared));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Evaluation, ChoosesTheLookAndItsSource) {
    const Look game_look{.saturation = 150};
    const Look preview{.gamma = 120};
    struct Case {
        const char* name;
        bool enabled, auto_switch, compare;
        std::optional<std::string> foreground;
        std::optional<Look> preview;
        LookSource want_source;
        Look want_look;
    };
    // The rows pin the precedence: paused, then compare, then what is in front. A preview counts
    // only while the program's own window is in front: with game.exe in front and a preview set,
    // the game's look still wins.
    const Case cases[] = {
        {"paused beats everything", false, true, true, "game.exe", preview, PausedSource{}, Look{}},
        {"compare", true, true, true, "game.exe", std::nullopt, CompareSource{}, Look{}},
        {"own window with a preview", true, true, false, "brivel-hueloft.exe", preview, EditingSource{}, preview},
        {"own window without one", true, true, false, "brivel-hueloft.exe", std::nullopt, DefaultSource{}, Look{}},
        {"a game in front", true, true, false, "game.exe", preview, GameSource{"game.exe", "The Game"}, game_look},
        {"auto-switch off", true, false, false, "game.exe", std::nullopt, DefaultSource{}, Look{}},
        {"another program", true, true, false, "notepad.exe", std::nullopt, DefaultSource{}, Look{}},
        {"nothing known", true, true, false, std::nullopt, std::nullopt, DefaultSource{}, Look{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new CoreShared makes every row a first evaluation, which returns an Active even when
        // the look is the default. It shares the fixture's sink, so its messages land in the same
        // channel and are drained at the end of the row.
        CoreShared fresh{"brivel-hueloft.exe", nullptr, shared.sink};
        Config cfg = with_game("game.exe", game_look);
        cfg.enabled = c.enabled;
        cfg.auto_switch = c.auto_switch;
        fresh.config.with([&](SettingsRecord& r) { r.replace(cfg); });
        fresh.live.with([&](LiveState& l) {
            l.compare = c.compare;
            l.foreground = c.foreground;
            l.preview = c.preview;
            l.boost_key_on = true;
        });
        auto active = apply_effective_look(fresh);
        ASSERT_TRUE(active);
        EXPECT_EQ(active->source, c.want_source);
        EXPECT_EQ(active->look, c.want_look);
        sent();
    }
}

TEST_F(Evaluation, TheFirstOfTwoEntriesForOneExeWins) {
    settings([](Config& c) {
        c.games = {{"g.exe", "First", Look{.red = 60}}, {"g.exe", "Second", Look{.red = 70}}};
    });
    live([](LiveState& l) { l.foreground = "g.exe"; });
    auto active = apply_effective_look(shared);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->source, (LookSource{GameSource{"g.exe", "First"}}));
    EXPECT_EQ(active->look.red, 60);
}

TEST_F(Evaluation, LooksAreClampedForTheScreenOnly) {
    // Saturation 1000 comes out as 300 and gamma 10 as 50 in the Active, while the stored config
    // still holds 1000.
    settings([](Config& c) { c.default_look = Look{.saturation = 1000, .gamma = 10}; });
    auto active = apply_effective_look(shared);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->look, (Look{.saturation = 300, .gamma = 50}));
    EXPECT_EQ(shared.settings_copy().default_look.saturation, 1000);
}

TEST_F(Evaluation, BoostNeedsColoursTheKeyAndAGameWhenOnlyInGame) {
    struct Case {
        const char* name;
        bool only_in_game, fullscreen;
        std::optional<std::string> foreground;
        uint8_t want_boost;
    };
    // The expected value is the boost strength in the Active, with 0 for no boost. With
    // only_in_game set, a listed game or a fullscreen program is enough, but the program's own
    // window does not count even when fullscreen.
    const Case cases[] = {
        {"anywhere", false, false, "notepad.exe", 35},
        {"only in game, a listed game", true, false, "game.exe", 35},
        {"only in game, not a game", true, false, "notepad.exe", 0},
        {"only in game, a fullscreen program", true, true, "notepad.exe", 35},
        {"only in game, nothing known but fullscreen", true, true, std::nullopt, 35},
        {"only in game, own window fullscreen", true, true, "brivel-hueloft.exe", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoreShared fresh{"brivel-hueloft.exe", nullptr, shared.sink};
        Config cfg = with_game("game.exe", Look{});
        cfg.auto_switch = false;  // being a game does not need auto-switch
        cfg.dark_boost.enabled = true;
        cfg.dark_boost.only_in_game = c.only_in_game;
        fresh.config.with([&](SettingsRecord& r) { r.replace(cfg); });
        fresh.live.with([&](LiveState& l) {
            l.foreground = c.foreground;
            l.fullscreen = c.fullscreen;
            l.boost_key_on = true;
        });
        EXPECT_EQ(apply_effective_look(fresh)->boost, c.want_boost);
        sent();
    }
}

TEST_F(Evaluation, ACurrentSetupPastTheEndShowsTheDefaultBoost) {
    settings([](Config& c) {
        c.dark_boost.enabled = true;
        c.dark_boost.setups = {{"A", {DarkTint::Ember, 80, 10, false}}};
        // With one setup the only valid index is 0, so 1 is just past the end. The evaluation then
        // uses a default BoostLook, not setup A.
        c.dark_boost.current = 1;
    });
    live([](LiveState& l) { l.boost_key_on = true; });
    EXPECT_EQ(apply_effective_look(shared)->boost, 35);
    EXPECT_EQ(apply_of(sent().at(0)).boost, BoostLook{});
}

TEST_F(Evaluation, ZoomFactorAndPercent) {
    struct Case {
        uint16_t level;
        float want_factor;
        uint16_t want_pct;
    };
    // The level is limited to 150..400 percent, then divided by 100: 120 becomes 150 and 1.5, 250
    // stays and gives 2.5, 500 becomes 400 and 4.0. These factors are exact in binary, so
    // comparing floats for equality is sound.
    for (const Case c : {Case{120, 1.5f, 150}, Case{250, 2.5f, 250}, Case{500, 4.0f, 400}}) {
        SCOPED_TRACE(c.level);
        CoreShared fresh{"brivel-hueloft.exe", nullptr, shared.sink};
        Config cfg;
        cfg.zoom.enabled = true;
        cfg.zoom.level = c.level;
        fresh.config.with([&](SettingsRecord& r) { r.replace(cfg); });
        fresh.live.with([](LiveState& l) {
            l.zoom_key_on = true;
            l.compare = true;  // compare does not stop the zoom
        });
        EXPECT_EQ(apply_effective_look(fresh)->zoom, c.want_pct);
        auto messages = sent();
        ASSERT_EQ(messages.size(), 2u);  // the Apply always goes first
        ASSERT_TRUE(std::holds_alternative<color_msg::Apply>(messages[0]));
        EXPECT_EQ(std::get<color_msg::Zoom>(messages[1]).level, c.want_factor);
    }
}

TEST_F(Evaluation, SendsOnlyWhatChanged) {
    settings([](Config& c) { c.dark_boost.enabled = true; });
    // Sets the baseline: the first evaluation always sends an Apply, which would otherwise be
    // counted in the steps below.
    apply_effective_look(shared);
    sent();

    // The method alone, while no boost is in effect: nothing to send.
    settings([](Config& c) { c.dark_boost.method = BoostMethod::Gamma; });
    EXPECT_FALSE(apply_effective_look(shared));
    EXPECT_TRUE(sent().empty());

    // The boost comes on: one Apply through the ramps.
    live([](LiveState& l) { l.boost_key_on = true; });
    EXPECT_TRUE(apply_effective_look(shared));
    auto on = sent();
    ASSERT_EQ(on.size(), 1u);
    EXPECT_TRUE(apply_of(on[0]).use_gamma);

    // The route changes while the boost is on: one Apply, the same Active.
    settings([](Config& c) { c.dark_boost.method = BoostMethod::Filter; });
    // The return value and the messages are separate answers: the colour thread needs a new Apply
    // for the route, but nothing recorded in the Active differs.
    EXPECT_FALSE(apply_effective_look(shared));
    EXPECT_EQ(sent().size(), 1u);

    // Only the tint: one Apply, but the Active records only the strength.
    settings([](Config& c) { c.dark_boost.setups[0].look.tint = DarkTint::Glacier; });
    EXPECT_FALSE(apply_effective_look(shared));
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(Evaluation, AnEndedColourThreadChangesNothingForTheCaller) {
    { ColorReceiver gone = std::move(channel.receiver); }
    // The receiver was destroyed at the end of the block above, so the sends have no one to take
    // them. The evaluation still records its result, which is why the repeat below finds nothing
    // changed.
    EXPECT_TRUE(apply_effective_look(shared));
    EXPECT_EQ(shared.live.copy().last_zoom_pct, 100);
    EXPECT_FALSE(apply_effective_look(shared));
}
