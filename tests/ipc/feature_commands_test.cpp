/*
 * Drives the set_dark_boost, set_zoom and set_crosshair commands against a running core and checks
 * what the settings hold afterwards. A test starts the core, sends JSON through call and compares
 * the answered config with an expected record. The larger tables pair a JSON input with a function
 * that edits a default record, so a row whose function does nothing expects the input to end at
 * the defaults. Dark boost and zoom changes are expected to raise no events, while a crosshair
 * change is announced and also moves an overlay window.
 */
#include "ipc/command_harness.hpp"
#include "crosshair/crosshair_overlay.hpp"
#include "platform/eventually.hpp"
#include "platform/sim/overlay_window.hpp"

namespace {
using nlohmann::json;

// The default arguments are the values expected for a setup that arrives with a name and no look.
BoostSetup setup(std::string name, uint8_t strength = 35, uint8_t black = 0) {
    return {std::move(name), BoostLook{.strength = strength, .black = black}};
}

// Names count from 1, so setups_json(2) gives S1 and S2, matching the loops that build the
// expected lists below.
json setups_json(std::size_t count) {
    json list = json::array();
    for (std::size_t i = 0; i < count; ++i) list.push_back({{"name", "S" + std::to_string(i + 1)}});
    return list;
}

}  // namespace

using FeatureCommands = CommandTest;

// The cases run one after another on the same core, yet each expectation starts from the defaults.
// A command that merged its input into the stored record, instead of replacing it, would carry
// values from one row into the next and fail.
TEST_F(FeatureCommands, DarkBoostIsStoredWithItsValuesInRange) {
    start_core();
    struct Case {
        json boost;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*want)(DarkBoost&);
    };
    // An empty setups list is not kept empty: it comes back as one setup named "Setup 1".
    const Case cases[] = {
        {json::object(), [](DarkBoost&) {}},
        {{{"setups", json::array()}}, [](DarkBoost& b) { b.setups = {setup("Setup 1")}; }},
        {{{"setups", setups_json(13)}},
         [](DarkBoost& b) {
             // Thirteen setups are sent and the first twelve are kept, so S13 is the one dropped.
             b.setups.clear();
             for (int i = 1; i <= 12; ++i) b.setups.push_back(setup("S" + std::to_string(i)));
         }},
        {{{"setups", setups_json(13)}, {"current", 12}},
         [](DarkBoost& b) {
             // Index 12 counts from zero and would mean S13, which was cut, so current ends at its
             // default.
             b.setups.clear();
             for (int i = 1; i <= 12; ++i) b.setups.push_back(setup("S" + std::to_string(i)));
         }},
        {{{"setups", json::array({{{"name", "a"}}, {{"name", "b"}}})}, {"current", 1}},
         [](DarkBoost& b) {
             // With two setups, 1 is the last valid index and is kept; the 5 in the next row lies
             // past the end and gives the default.
             b.setups = {setup("a"), setup("b")};
             b.current = 1;
         }},
        {{{"setups", json::array({{{"name", "a"}}, {{"name", "b"}}})}, {"current", 5}},
         [](DarkBoost& b) { b.setups = {setup("a"), setup("b")}; }},
        {{{"setups", json::array({{{"name", "a"}}, {{"name", "b"}}, {{"name", " \t"}}, {{"name", std::string(30, 'x')}},
                                  {{"name", "  Night  "}}})}},
         [](DarkBoost& b) {
             // Names are trimmed and cut to 24 characters. A blank name is filled in from its
             // position, so the third setup becomes "Setup 3".
             b.setups = {setup("a"), setup("b"), setup("Setup 3"), setup(std::string(24, 'x')), setup("Night")};
         }},
        {{{"setups", json::array({{{"name", "lo"}, {"look", {{"strength", 0}, {"black", 101}}}},
                                  {{"name", "hi"}, {"look", {{"strength", 150}, {"tint", "ember"}, {"keepColors", false}}}}})},
          {"enabled", true}, {"key", 7}, {"nextKey", 8}, {"toggle", true}, {"onlyInGame", true}, {"smooth", false},
          {"method", "gamma"}},
         [](DarkBoost& b) {
             // Strength is held to 1 to 100 and black to at most 100: 0 becomes 1, 150 becomes 100
             // and 101 becomes 100.
             b.setups = {setup("lo", 1, 100),
                         BoostSetup{"hi", BoostLook{.tint = DarkTint::Ember, .strength = 100, .keep_colors = false}}};
             b.enabled = b.toggle = b.only_in_game = true;
             b.smooth = false;
             b.key = 7;
             b.next_key = 8;
             b.method = BoostMethod::Gamma;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boost.dump());
        DarkBoost want = default_dark_boost();
        c.want(want);
        // The command runs inside this expectation; the two checks after it look at the stored
        // settings and the saved file it leaves behind.
        EXPECT_EQ(answered_config(call("set_dark_boost", {{"boost", c.boost}})).dark_boost, want);
        EXPECT_EQ(settings().dark_boost, want);
        EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
    }
    EXPECT_TRUE(events().empty());
}

TEST_F(FeatureCommands, ZoomLevelsAreBroughtInto150To400) {
    start_core();
    // Both limits belong to the range: 149 is raised to 150, 400 stays and 500 is lowered to 400.
    const std::pair<int, int> levels[] = {{100, 150}, {149, 150}, {150, 150}, {250, 250}, {400, 400}, {500, 400}};
    for (const auto& [given, stored] : levels) {
        SCOPED_TRACE(given);
        EXPECT_EQ(answered_config(call("set_zoom", {{"zoom", {{"level", given}}}})).zoom.level, stored);
    }
    // A record is replaced whole: what is left out goes back to its default.
    ASSERT_TRUE(call("set_zoom", {{"zoom", {{"enabled", true}, {"key", 9}}}}));
    EXPECT_EQ(answered_config(call("set_zoom", {{"zoom", json::object()}})).zoom, Zoom{});
    EXPECT_TRUE(events().empty());
}

TEST_F(FeatureCommands, TheCrosshairIsStoredInRange) {
    start_core();
    struct Case {
        json crosshair;
        void (*want)(Crosshair&);
    };
    // Style names are matched exactly: a capital, a trailing space or an empty text all end at the
    // default style.
    const Case cases[] = {
        {{{"style", "dot"}}, [](Crosshair& c) { c.style = "dot"; }},
        {{{"style", "Dot"}}, [](Crosshair&) {}},
        {{{"style", "dot "}}, [](Crosshair&) {}},
        {{{"style", ""}}, [](Crosshair&) {}},
        {{{"color", " #A1B2C3"}, {"outlineColor", "#FFFFFF"}},
         [](Crosshair& c) {
             // A colour is trimmed and lower-cased. The next row shows what is not accepted: the
             // three-digit form, and a G among the hex digits.
             c.color = "#a1b2c3";
             c.outline_color = "#ffffff";
         }},
        {{{"color", "#abc"}, {"outlineColor", "#12G456"}}, [](Crosshair&) {}},
        {{{"size", 0}, {"thickness", 13}, {"gap", 41}, {"opacity", 0}, {"offsetX", -1000}, {"offsetY", 401}},
         [](Crosshair& c) {
             // Each number goes to its nearest limit, such as gap 41 to 40, opacity 0 to 10 and
             // offsetX -1000 to -400.
             c.size = 1;
             c.thickness = 12;
             c.gap = 40;
             c.opacity = 10;
             c.offset_x = -400;
             c.offset_y = 400;
         }},
        {{{"size", 200}, {"thickness", 0}, {"opacity", 101}}, [](Crosshair& c) {
             // Opacity 101 was sent too but has no edit here, so it is expected to end at the
             // default opacity.
             c.size = 60;
             c.thickness = 1;
         }},
        {{{"enabled", true}, {"key", 70}, {"onlyInGame", true}, {"dot", true}, {"outline", false}},
         [](Crosshair& c) {
             c.enabled = c.only_in_game = c.dot = true;
             c.outline = false;
             c.key = 70;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crosshair.dump());
        Crosshair want = default_crosshair();
        c.want(want);
        EXPECT_EQ(answered_config(call("set_crosshair", {{"crosshair", c.crosshair}})).crosshair, want);
        EXPECT_EQ(settings().crosshair, want);
    }
}

TEST_F(FeatureCommands, TheCrosshairAnnouncesTheSettingsItAnswers) {
    start_core();
    const auto answer = call("set_crosshair", {{"crosshair", {{"enabled", true}, {"size", 200}}}});
    ASSERT_TRUE(answer);
    const auto announced = events();
    // An ASSERT, because the lines below index the first event and must not run on an empty list.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, "config-changed");
    std::string settings_json;
    write_config_json(settings(), settings_json);
    // The payload must match the settings writer's text exactly; the next check compares it with
    // the answer as parsed JSON.
    EXPECT_EQ(announced[0].second, settings_json);
    EXPECT_EQ(json::parse(announced[0].second), *answer);
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
}

TEST_F(FeatureCommands, TheCrosshairWindowFollowsTheNewSettings) {
    start_core();
    // The test and the simulated window share this desktop, so the test can see what the overlay
    // does to it.
    auto desktop = std::make_shared<LiveDesktop>(LiveDesktopState{.monitors = {SimMonitor{{0, 0, 1920, 1080}}}});
    core->crosshair = std::make_shared<CrosshairOverlay>(std::make_shared<SimOverlayWindow>(desktop));
    const auto visible = [&] { return desktop->with([](LiveDesktopState& s) { return s.overlay.visible; }); };

    ASSERT_TRUE(call("set_crosshair", {{"crosshair", {{"enabled", true}}}}));
    // The visibility is polled, as the window may follow some time after the command has answered.
    // Seeing it shown first is what gives the later wait for hidden its meaning.
    EXPECT_TRUE(eventually(visible));
    ASSERT_TRUE(call("set_crosshair", {{"crosshair", {{"enabled", false}}}}));
    EXPECT_TRUE(eventually([&] { return !visible(); }));
}
