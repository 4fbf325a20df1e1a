// The phone's routes on a real Core: the state's exact bytes, the refusals, and the actions
// ending the way the front end's own commands end (saved, on screen, announced).
#include "phone/phone_routes.hpp"

#include <gtest/gtest.h>

#include "desktop/tray.hpp"
#include "ipc/command_harness.hpp"
#include "phone/control_page.hpp"
#include "settings/look_json.hpp"

namespace {

// Requests go straight into the routing function, without a socket, a token or a peer check, so
// these tests see only what the routes themselves decide.
struct PhoneRoutes : CommandTest {
    HttpResponse ask(std::string method, std::string path, std::string body = "") {
        return route_phone_request(*harness.shell, {std::move(method), std::move(path), std::move(body)});
    }
    HttpResponse post(std::string path, std::string body) { return ask("POST", std::move(path), std::move(body)); }
    // For tests that look at single members. The status is not checked here, and the text must be
    // valid JSON, or the parse throws.
    nlohmann::json state() { return nlohmann::json::parse(ask("GET", "/api/state").body); }
    Look default_look() { return settings().default_look; }
    // The settings changed behind the program's back: nothing saved, announced or applied.
    template <class Change> void edit_settings(Change change) {
        // The change is made on a copy, which then replaces the record's config as a whole within
        // the same callback.
        core->shared->config.with([&](SettingsRecord& record) {
            Config config = record.config();
            change(config);
            record.replace(std::move(config));
        });
    }

    // A game with a look of its own is in front.
    void game_in_front(const std::string& exe) {
        // The target in the state follows the look that was last applied, so naming the game as
        // foreground must be followed by an apply.
        core->shared->live.with([&](LiveState& live) { live.foreground = exe; });
        (void)apply_effective_look(*core->shared);
        drain_screen();
    }

    // Nothing was saved, announced or put on screen.
    void expect_nothing_happened() {
        // This looks at everything since the test began, not since the last call, so it fits only
        // tests in which no earlier step saved, announced or sent a look.
        EXPECT_FALSE(saved_file());
        EXPECT_TRUE(events().empty());
        EXPECT_TRUE(looks_sent().empty());
    }
};

// The apply route picks these by position: 0 is the plain look, 1 the one with values out of
// range. The second name holds markup and quotes to show what the JSON escapes.
Config with_saved_looks() {
    Config config = default_config();
    Look vivid;
    vivid.saturation = 180;
    vivid.vibrance = 130;
    Look wild;  // stored out of range: an apply clamps it
    wild.saturation = 900;
    wild.contrast = 20;
    wild.gamma = 255;
    config.saved = {{"Vivid", vivid}, {"<b>Wild</b> & \"odd\"", wild}};
    return config;
}

// Byte order puts capitals before small letters, so "highlightTint" comes before "highlights" ("T"
// is 54 in hex, "s" is 73), and "shadowTint" before "shadows" likewise. A vibrance that is not set
// is written as null, not left out.
const std::string default_look_text =
    R"({"blacks":0,"blue":100,"brightness":0,"contrast":100,"gamma":100,"green":100,"highlightTint":0,)"
    R"("highlights":0,"red":100,"saturation":100,"shadowTint":0,"shadows":0,"temperature":0,"vibrance":null,"whites":0})";

}  // namespace

TEST_F(PhoneRoutes, BeforeCoreEveryRequestIsStarting) {
    // The last pair is no route at all and still gets 500 rather than 404: the check for a running
    // core comes before the path is looked at.
    for (const auto& [method, path] : {std::pair{"GET", "/"}, {"GET", "/api/state"}, {"POST", "/api/look"}, {"PUT", "/x"}}) {
        const HttpResponse answer = ask(method, path, "{}");
        EXPECT_EQ(answer.status, 500);
        EXPECT_EQ(answer.content_type, "application/json");
        EXPECT_EQ(answer.body, R"({"error":"starting"})");
    }
}

TEST_F(PhoneRoutes, RoutesAreExactAndCaseSensitive) {
    start_core();
    const HttpResponse page = ask("GET", "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.content_type, "text/html");
    EXPECT_EQ(page.body, phone_control_page());

    // Method and path must match together. A known path under another method is also a 404, never
    // a 405, and neither a trailing slash nor other letter case is forgiven.
    for (const auto& [method, path] : {std::pair{"GET", "/api/state/"}, {"GET", "/index.html"}, {"POST", "/"},
                                       {"get", "/"}, {"PUT", "/"}, {"GET", "/api/look"}, {"POST", "/api/state"},
                                       {"POST", "/api/Look"}, {"", ""}, {"GET", ""}}) {
        SCOPED_TRACE(std::string(method) + " " + path);
        const HttpResponse answer = ask(method, path, "{}");
        EXPECT_EQ(answer.status, 404);
        EXPECT_EQ(answer.body, R"({"error":"not found"})");
    }
    expect_nothing_happened();
}

TEST_F(PhoneRoutes, TheStateIsCompactWithItsKeysInByteOrder) {
    struct Case {
        const char* what;
        Config config;
        std::string expected;
    };
    // Every value set here differs from its default, so a member that was left out or mixed up
    // with another would show in the text.
    Config tuned = with_saved_looks();
    tuned.enabled = false;
    tuned.crosshair.enabled = true;
    tuned.dark_boost.enabled = true;
    tuned.default_look.vibrance = 150;
    tuned.default_look.brightness = -7;
    tuned.default_look.highlight_tint = 3;
    tuned.default_look.highlights = -4;
    // A saved look is listed with its name and saturation only, and the 900 appears as stored,
    // since reading does not clamp. In the names just the quotes are escaped; "<", ">" and "&"
    // pass through unchanged.
    const Case cases[] = {
        {"the defaults", default_config(),
         R"({"boost":false,"crosshair":false,"enabled":true,"look":)" + default_look_text + R"(,"saved":[],"target":"Everywhere"})"},
        {"switches, a vibrance and saved looks", tuned,
         R"({"boost":true,"crosshair":true,"enabled":false,"look":{"blacks":0,"blue":100,"brightness":-7,"contrast":100,)"
         R"("gamma":100,"green":100,"highlightTint":3,"highlights":-4,"red":100,"saturation":100,"shadowTint":0,"shadows":0,)"
         R"("temperature":0,"vibrance":150,"whites":0},"saved":[{"name":"Vivid","saturation":180},)"
         R"({"name":"<b>Wild</b> & \"odd\"","saturation":900}],"target":"Everywhere"})"},
    };
    start_core();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit_settings([&](Config& config) { config = c.config; });
        const HttpResponse answer = ask("GET", "/api/state");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.content_type, "application/json");
        EXPECT_EQ(answer.body, c.expected);
        // Holds after each round, so neither reading the state nor the edits above leave a trace.
        expect_nothing_happened();
    }
}

TEST_F(PhoneRoutes, AGameOnScreenIsTheTarget) {
    Config config = default_config();
    Look game_look;
    game_look.saturation = 140;
    // The first text is matched against the foreground program; the second is the name that the
    // phone shows.
    config.games = {{"game.exe", "Space Game", game_look}};
    start_core(config);
    game_in_front("game.exe");
    EXPECT_EQ(state()["target"], "Space Game");
    EXPECT_EQ(state()["look"]["saturation"], 140);

    // With a game as target the patch goes into the game's own look, 140 to 160, and the default
    // look must stay untouched.
    ASSERT_EQ(post("/api/look", R"({"saturation":160})").status, 200);
    EXPECT_EQ(settings().games.at(0).look.saturation, 160);
    EXPECT_EQ(default_look(), Look{});

    // The program's own window in front, or colours paused: the default look is edited.
    own_window_in_front();
    EXPECT_EQ(state()["target"], "Everywhere");
    game_in_front("game.exe");
    // The game is still in front, but pausing moves the target back to the default look, whose
    // saturation is 100 and not the game's 160.
    ASSERT_EQ(post("/api/toggle", R"({"what":"enabled","on":false})").status, 200);
    EXPECT_EQ(state()["target"], "Everywhere");
    EXPECT_EQ(state()["look"]["saturation"], 100);
}

TEST_F(PhoneRoutes, AGameRemovedMeanwhileFallsBackToTheDefaultLook) {
    Config config = default_config();
    config.games = {{"game.exe", "Space Game", Look{}}};
    start_core(config);
    game_in_front("game.exe");
    // Removed without a re-evaluation: what is on screen still names the game.
    edit_settings([](Config& config) { config.games.clear(); });
    // The name comes from what was last applied, not from the list of games, which is already
    // empty.
    EXPECT_EQ(state()["target"], "Space Game");
    // The edit looks the game up in the settings, finds no entry and changes the default look. It
    // must not bring the removed game back, hence the check for an empty list.
    ASSERT_EQ(post("/api/look", R"({"contrast":120})").status, 200);
    EXPECT_EQ(default_look().contrast, 120);
    EXPECT_TRUE(settings().games.empty());
}

TEST_F(PhoneRoutes, BodiesThatDoNotSayWhatToDoAre400) {
    start_core(with_saved_looks());
    struct Case {
        const char* path;
        std::string body;
        const char* sentence;
    };
    // For an index the way the number is written counts, not just its value: 1.0 and 1e0 equal 1
    // but are no integer tokens. Index 2 is the first one past the two saved looks, and
    // 18446744073709551616 is 2^64, too large for 64 bits. An array sent to the apply route is
    // answered as a missing look, not as a bad body. A vertical tab is not JSON white space, so it
    // counts as text after the document.
    const Case cases[] = {
        {"/api/look", "", "bad request"},
        {"/api/look", "[]", "bad request"},
        {"/api/look", "null", "bad request"},
        {"/api/look", "{} x", "bad request"},
        {"/api/look", "{}{}", "bad request"},
        {"/api/look", "{\"saturation\":", "bad request"},
        {"/api/look", "{}\v", "bad request"},
        {"/api/apply", R"({"index":-1})", "no such look"},
        {"/api/apply", R"({"index":1.0})", "no such look"},
        {"/api/apply", R"({"index":1e0})", "no such look"},
        {"/api/apply", R"({"index":"0"})", "no such look"},
        {"/api/apply", R"({"index":2})", "no such look"},
        {"/api/apply", R"({"index":18446744073709551616})", "no such look"},
        {"/api/apply", R"({"index":null})", "no such look"},
        {"/api/apply", R"({})", "no such look"},
        {"/api/apply", R"([0])", "no such look"},
        {"/api/toggle", R"({"what":"Enabled","on":true})", "unknown switch"},
        {"/api/toggle", R"({"on":false})", "unknown switch"},
        {"/api/toggle", R"({"what":"zoom","on":false})", "unknown switch"},
        {"/api/toggle", R"({"what":["enabled"],"on":false})", "unknown switch"},
        {"/api/toggle", R"({"what":"enabled "})", "unknown switch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        const HttpResponse answer = post(c.path, c.body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.body, std::string(R"({"error":")") + c.sentence + R"("})");
    }
    expect_nothing_happened();
    // A refusal leaves even the values out of range as they were; no clamping slips in.
    EXPECT_EQ(settings(), with_saved_looks());
}

TEST_F(PhoneRoutes, AnIndexMustBeAnIntegerTokenBelowTheCount) {
    start_core(with_saved_looks());
    // White space after the document is allowed; -0 is the integer zero.
    for (const char* body : {R"({"index":1})", "{\"index\":0} \t\r\n", R"({"index":-0})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(post("/api/apply", body).status, 200);
    }
    // Index 1 stored a saturation of 300 first, so 180 shows that the later bodies did select the
    // entry at 0.
    EXPECT_EQ(default_look().saturation, 180);
}

TEST_F(PhoneRoutes, AnApplyStoresTheSavedLookClampedAndLeavesTheEntry) {
    start_core(with_saved_looks());
    const HttpResponse answer = post("/api/apply", R"({"index":1})");
    ASSERT_EQ(answer.status, 200);
    // 900 comes down to 300, 20 goes up to 50 and 255 comes down to 250; the other fields have
    // their defaults.
    Look expected;
    expected.saturation = 300;
    expected.contrast = 50;
    expected.gamma = 250;
    EXPECT_EQ(default_look(), expected);
    // Only the copy that is applied gets clamped; the saved entry keeps its 900.
    EXPECT_EQ(settings().saved, with_saved_looks().saved);
    EXPECT_EQ(nlohmann::json::parse(answer.body)["look"], write_look_json(expected));
    // On screen and in config.json.
    const auto sent = looks_sent();
    ASSERT_FALSE(sent.empty());
    // Starting may have sent looks as well, so only the last one is compared.
    EXPECT_EQ(sent.back().look, expected);
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
}

TEST_F(PhoneRoutes, APatchTakesFourFieldsAndDropsWhatDoesNotFit) {
    start_core();
    struct Case {
        std::string patch;
        Look expected;  // from the default look
    };
    const auto look = [](auto change) {
        Look l;
        change(l);
        return l;
    };
    // Two limits apply in turn. A number that does not fit the field's 8 bits is dropped: contrast
    // 300, vibrance 256, brightness -200. One that fits is clamped: contrast 200 to 150, vibrance
    // 20 to 50. Saturation has more room, so 1000 still clamps to 300. A field of the wrong type
    // drops the whole patch, which is why saturation 150 beside a contrast of "90" is not stored.
    // Gamma and red are not among the four fields and are ignored. The answer is 200 in each case.
    const Case cases[] = {
        {R"({"saturation":1000})", look([](Look& l) { l.saturation = 300; })},
        {R"({"contrast":200})", look([](Look& l) { l.contrast = 150; })},
        {R"({"contrast":300})", Look{}},
        {R"({"vibrance":20})", look([](Look& l) { l.vibrance = 50; })},
        {R"({"vibrance":255})", look([](Look& l) { l.vibrance = 200; })},
        {R"({"vibrance":256})", Look{}},
        {R"({"brightness":-60})", look([](Look& l) { l.brightness = -50; })},
        {R"({"brightness":-200})", Look{}},
        {R"({"saturation":120.5})", Look{}},
        {R"({"saturation":150,"contrast":"90"})", Look{}},
        {R"({"saturation":150,"brightness":null})", Look{}},
        {R"({"saturation":true})", Look{}},
        {R"({"gamma":200,"red":60})", Look{}},
        {R"({"saturation":150,"vibrance":120,"brightness":5,"contrast":90})", look([](Look& l) {
             l.saturation = 150;
             l.vibrance = 120;
             l.brightness = 5;
             l.contrast = 90;
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patch);
        // A patch changes only what it names, so without this reset the values of earlier rows
        // would carry over.
        edit_settings([](Config& config) { config.default_look = Look{}; });
        EXPECT_EQ(post("/api/look", c.patch).status, 200);
        EXPECT_EQ(default_look(), c.expected);
    }
    // Vibrance null makes it the driver's own again.
    ASSERT_EQ(post("/api/look", R"({"vibrance":130})").status, 200);
    // Null is a value of its own for vibrance, unlike for brightness above, where it spoils the
    // patch.
    ASSERT_EQ(post("/api/look", R"({"vibrance":null})").status, 200);
    EXPECT_EQ(default_look().vibrance, std::nullopt);
}

TEST_F(PhoneRoutes, APatchClampsFieldsItDidNotTouch) {
    Config config = default_config();
    // The whole look is clamped before it is stored, not just the patched field: a patch of
    // saturation alone takes 251 to 250 and 10 to 50.
    config.default_look.gamma = 251;  // out of range in the file
    config.default_look.red = 10;
    start_core(config);
    ASSERT_EQ(post("/api/look", R"({"saturation":120})").status, 200);
    EXPECT_EQ(default_look().gamma, 250);
    EXPECT_EQ(default_look().red, 50);
    EXPECT_EQ(default_look().saturation, 120);
}

TEST_F(PhoneRoutes, EveryActionSavesAndAnnouncesEvenWhenNothingChanged) {
    start_core();
    // The first patch names no field and the second has its only field dropped, so neither changes
    // a setting.
    for (const char* patch : {"{}", R"({"contrast":300})"}) {
        SCOPED_TRACE(patch);
        // As the settings stay the same, a file left from the round before would look like a new
        // save. The stale text makes sure that this request wrote it.
        ASSERT_TRUE(files->create_dirs("/data/Brivel Hueloft") && files->write_file(config_path, "stale"));
        // Events pile up over both rounds, so each round compares only those after this count.
        const std::size_t before = events().size();
        const HttpResponse answer = post("/api/look", patch);
        EXPECT_EQ(answer.status, 200);
        // An action answers with the full state after it, byte for byte what a GET gives.
        EXPECT_EQ(answer.body, ask("GET", "/api/state").body);
        EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
        const auto emitted = events();
        // The two entries are read by position below, so a wrong count must stop the test first.
        ASSERT_EQ(emitted.size(), before + 2);
        EXPECT_EQ(emitted[before].first, "config-changed");
        EXPECT_EQ(emitted[before].second, to_compact_json(settings()));
        EXPECT_EQ(emitted[before + 1].first, "active");
    }
}

TEST_F(PhoneRoutes, SwitchesTakeOnOnlyWhenItIsABoolean) {
    Config config = default_config();
    config.zoom.enabled = true;
    start_core(config);
    // The tray is built on the program's loop, and it has to exist before its pause item can be
    // fetched.
    harness.on_loop([&] { ASSERT_TRUE(build_app_tray(*harness.shell, true)); });
    // The same item is kept through all the toggles, so its text shows whether the tray follows
    // the phone.
    const auto pause = harness.shell->state().try_get<TrayPauseItem>()->item;

    // Anything but a JSON true or false counts as off, even the text "true" and the number 1.
    for (const char* on : {R"("true")", "1", "null"}) {
        SCOPED_TRACE(on);
        // Colours are switched back on first, so each round has to turn them off itself.
        edit_settings([](Config& config) { config.enabled = true; });
        ASSERT_EQ(post("/api/toggle", R"({"what":"enabled","on":)" + std::string(on) + "}").status, 200);
        EXPECT_FALSE(settings().enabled);
    }
    // The item offers the opposite of the current state: "Resume colors" while paused.
    EXPECT_EQ(pause->text(), "Resume colors");
    EXPECT_EQ(live().last_active->source, LookSource(PausedSource{}));
    ASSERT_EQ(post("/api/toggle", R"({"on":true,"what":"enabled"})").status, 200);
    EXPECT_TRUE(settings().enabled);
    EXPECT_EQ(pause->text(), "Pause colors");

    ASSERT_EQ(post("/api/toggle", R"({"what":"crosshair","on":true})").status, 200);
    EXPECT_TRUE(settings().crosshair.enabled);

    // Dira Zured off takes zoom with it; on again leaves zoom off.
    ASSERT_EQ(post("/api/toggle", R"({"what":"boost","on":false})").status, 200);
    EXPECT_FALSE(settings().dark_boost.enabled);
    EXPECT_FALSE(settings().zoom.enabled);
    const HttpResponse on = post("/api/toggle", R"({"what":"boost","on":true})");
    EXPECT_TRUE(settings().dark_boost.enabled);
    EXPECT_FALSE(settings().zoom.enabled);
    EXPECT_EQ(nlohmann::json::parse(on.body)["boost"], true);
    // The file matches after the last toggle, with zoom still off.
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
}
