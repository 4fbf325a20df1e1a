// The commands as a page reaches them: the dispatcher behind the real page host, each
// request and answer as raw HTTP text.
#include <cmath>
#include <string>
#include <vector>

#include "base/json_record.hpp"
#include "http/test_client.hpp"
#include "ipc/command_harness.hpp"
#include "ipc/info_commands.hpp"
#include "platform/sim/pinned_peers.hpp"
#include "shell/host_bridge.hpp"

namespace {

using nlohmann::ordered_json;

// The host is started with this key, and requests carry it in two ways: commands in the
// X-Brivel-Key header, the event stream in its `key` query parameter.
constexpr std::string_view key = "k3y-of-the-test";

struct PageAnswers : CommandTest {
    // Not owned: the host belongs to the bridge made in SetUp's factory. It stays null until that
    // factory has run without error, and head() and events() read the port through it.
    PageHost* host = nullptr;

    void SetUp() override {
        // Replaces the harness's bridge with a factory for a real PageHost, so the core's handlers
        // are reached over a socket. A host that can't start is passed on as the factory's error.
        harness.page_bridge = [this](BridgeHandlers handlers) -> std::expected<std::unique_ptr<PageBridge>, std::string> {
            FixedEnvironment environment({}, std::nullopt);
            auto started = PageHost::start(std::string(key),
                                           PageHostHandlers{std::move(handlers.invoke), std::move(handlers.window_action)},
                                           environment, PageFiles{},
                                           // Every client is the program's own user: the system's
                                           // answer is slow under Wine, and not what is tested here.
                                           std::make_shared<PinnedPeers>());
            if (!started) return std::unexpected(started.error());
            // Taken before ownership moves on in the next statement; after the move `started` may
            // hold an empty pointer.
            host = started->get();
            return page_host_bridge(std::move(*started));
        };
        // Runs after the assignment, so the harness already has the factory when the base set-up
        // begins.
        CommandTest::SetUp();
    }

    // Gives the request line and common headers without the closing blank line, so that post_raw
    // can still add the headers of a body. Host and Origin are built from the port the host really
    // got, so they agree with each other and with the connection.
    std::string head(std::string_view target) const {
        const std::string authority = "127.0.0.1:" + std::to_string(host->port());
        return "POST " + std::string(target) + " HTTP/1.1\r\nHost: " + authority + "\r\nOrigin: http://" + authority +
               "\r\nX-Brivel-Key: " + std::string(key) + "\r\n";
    }
    // A command with `body` as it is, or with no body at all.
    test_http::Answer post_raw(std::string_view command, std::optional<std::string_view> body) {
        // An absent body sends neither Content-Type nor Content-Length, which is a different
        // request from an empty body with length 0.
        std::string raw = head("/ipc/" + std::string(command));
        if (body) raw += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body->size()) + "\r\n";
        raw += "\r\n";
        if (body) raw += *body;
        return test_http::ask(host->port(), raw);
    }
    // For arguments whose exact spelling doesn't matter; tests that care about the bytes, or want
    // malformed text, call post_raw.
    test_http::Answer post(std::string_view command, const nlohmann::json& args) {
        const std::string body = args.dump();
        return post_raw(command, body);
    }

    // The main window's event stream, open once this returns.
    test_http::Client events() {
        test_http::Client stream(host->port());
        const std::string authority = "127.0.0.1:" + std::to_string(host->port());
        // EXPECT and not ASSERT, because a function that returns a value can't use the ASSERT
        // macros.
        EXPECT_TRUE(stream.send("GET /ipc/events?key=" + std::string(key) + "&label=main HTTP/1.1\r\nHost: " +
                                authority + "\r\n\r\n"));
        // The blank line ends the response headers. Waiting for it keeps a test from sending its
        // next command before the host has answered the stream's request.
        EXPECT_TRUE(stream.read_until("\r\n\r\n"));
        return stream;
    }
};

// Parsing into ordered_json keeps the members in the order the text has them; plain nlohmann::json
// would sort them and hide a wrong order.
std::vector<std::string> top_keys(const std::string& text) {
    const ordered_json value = ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [k, v] : value.items()) keys.push_back(k);
    return keys;
}

TEST_F(PageAnswers, SettingsCommandsAnswerTheCompactTextOfTheSettings) {
    start_core();
    struct Case {
        const char* command;
        nlohmann::json args;
    };
    // The cases run in turn on one core and build on each other: saved_remove takes out the Night
    // that saved_add put in, and game_remove drops b.exe but leaves a.exe.
    const Case cases[] = {
        {"set_enabled", {{"on", false}}},
        {"set_auto_switch", {{"on", false}}},
        {"set_default_look", {{"look", {{"saturation", 150}, {"vibrance", 120}}}}},
        {"set_hotkeys", {{"hotkeys", {{"pause", 5}}}}},
        {"set_ui", {{"ui", {{"accent", "sun"}, {"compact", true}}}}},
        {"game_upsert", {{"exe", "b.exe"}, {"name", "B \"quoted\"\t\u00e9"}, {"look", {{"gamma", 120}}}}},
        {"game_upsert", {{"exe", "a.exe"}, {"name", "A"}, {"look", nlohmann::json::object()}}},
        {"saved_add", {{"name", "Night"}, {"look", {{"blacks", -20}}}}},
        {"set_dark_boost", {{"boost", {{"enabled", true}}}}},
        {"set_zoom", {{"zoom", {{"level", 150}}}}},
        {"set_crosshair", {{"crosshair", {{"size", 30}}}}},
        {"saved_remove", {{"name", "Night"}}},
        {"game_remove", {{"exe", "b.exe"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto answer = post(c.command, c.args);
        ASSERT_EQ(answer.status, 200) << answer.body;
        std::string written;
        // The expected text is written from the settings as they stand after the command, so an
        // answer made before the change, or with other spacing, would differ.
        write_config_json(settings(), written);
        EXPECT_EQ(answer.body, written);
    }
    // The loop compares two texts that would change together if the writer's order changed, so the
    // order is spelled out here.
    EXPECT_EQ(top_keys(post("set_enabled", nlohmann::json{{"on", true}}).body),
              (std::vector<std::string>{"enabled", "autoSwitch", "defaultLook", "games", "saved", "trayHintShown",
                                        "darkBoost", "zoom", "crosshair", "hotkeys", "ui"}));
}

TEST_F(PageAnswers, TheCrosshairAnswerIsTheTextItAnnounces) {
    start_core();
    // Opened before the command, so that the stream is there when the change is announced.
    auto stream = events();
    auto answer = post("set_crosshair", nlohmann::json{{"crosshair", {{"enabled", true}, {"color", "#00ff00"}}}});
    ASSERT_EQ(answer.status, 200) << answer.body;
    auto received = stream.read_until("event: config-changed\ndata: ");
    ASSERT_TRUE(received);
    // Reads on to the blank line that ends the event. The text returned still has to include the
    // event's first line, since the search below starts from it.
    received = stream.read_until("\n\n");
    // 28 is the length of the marker: 21 characters of `event: config-changed`, the newline, and 6
    // of `data: `.
    const std::size_t data = received->find("event: config-changed\ndata: ") + 28;
    // The payload is cut at the first newline, so this also requires the whole settings text to
    // stand on one data line.
    EXPECT_EQ(received->substr(data, received->find('\n', data) - data), answer.body);
}

TEST_F(PageAnswers, EngineStatusIsWrittenInDeclaredOrderAndTheSnapshotsSorted) {
    start_core();
    // The status is filled in by hand, with values that show up formatting differences: a float
    // with no exact binary form, a name with backslashes, and errors both set and unset.
    status->with([](EngineStatus& s) {
        s.filter_ok = true;
        s.tone_amount = 0.3f;
        s.nvidia = {NvDisplay{.name = "\\\\.\\DISPLAY2", .original_pct = 50, .current_pct = 61}};
        s.zoom_error = "Zoom is off.";
    });
    auto status_answer = post_raw("engine_status", "{}");
    ASSERT_EQ(status_answer.status, 200);
    EXPECT_EQ(status_answer.body, compact_text(engine_status_json(status->copy(), write_tone_amount(0.3f))));
    // The literal fixes what the comparison above can't, since that uses the program's own writer:
    // member order, null for an unset error, each backslash of the display name doubled, and 0.3f
    // written as 0.3.
    EXPECT_EQ(status_answer.body, R"({"filterOk":true,"filterError":null,"nvidia":[{"name":"\\\\.\\DISPLAY2",)"
                                  R"("originalPct":50,"currentPct":61}],"nvidiaError":null,"toneAmount":0.3,)"
                                  R"("toneError":null,"zoomError":"Zoom is off."})");

    // Built sorted, and sorted they stay on the way out.
    auto state = post_raw("state_get", "{}");
    EXPECT_EQ(top_keys(state.body), (std::vector<std::string>{"active", "config", "engine"}));
    EXPECT_NE(state.body.find(R"("engine":{"filterError":null,"filterOk":true,"nvidia":[{"currentPct":61,)"),
              std::string::npos)
        << state.body;
    // Here the float has been widened to a double, and 0.3f as a double prints as
    // 0.30000001192092896, unlike the short 0.3 that engine_status answers.
    EXPECT_NE(state.body.find(R"("toneAmount":0.30000001192092896)"), std::string::npos);
    EXPECT_EQ(top_keys(post_raw("app_info", "{}").body),
              (std::vector<std::string>{"dataDir", "ownExe", "version"}));
}

// Bodies of every shape against commands of every kind of argument: the dispatcher's own
// rules decide, whatever the body holds.
TEST_F(PageAnswers, BodiesOfEveryShapeMeetTheCommandsOwnRules) {
    start_core();
    // The answer is a JSON string, so its quotes belong to the expected body. No body, null, a
    // number, an array and an empty object all get this one sentence: each simply lacks the key.
    const std::string missing_on = "\"invalid args `on` for command `set_enabled`: command set_enabled missing "
                                   "required key on\"";
    struct Case {
        const char* command;
        std::optional<std::string_view> body;
        int status;
        // Left empty, the body isn't compared. The accepted set_enabled case uses this, as its
        // answer is the whole settings text.
        std::string answer;
    };
    const std::optional<std::string_view> none;
    const Case cases[] = {
        // no arguments
        {"tray_hint_done", none, 200, "null"},
        {"tray_hint_done", "null", 200, "null"},
        {"tray_hint_done", "5", 200, "null"},
        {"tray_hint_done", "[]", 200, "null"},
        {"tray_hint_done", "{}", 200, "null"},
        {"tray_hint_done", R"({"extra": [1, {"x": null}]})", 200, "null"},
        // a required argument
        {"set_enabled", none, 400, missing_on},
        {"set_enabled", "null", 400, missing_on},
        {"set_enabled", "5", 400, missing_on},
        {"set_enabled", "[true]", 400, missing_on},
        {"set_enabled", "{}", 400, missing_on},
        {"set_enabled", R"({"on": false, "extra": 1})", 200, ""},
        // an optional argument: no look clears the preview
        {"preview_look", none, 200, "null"},
        {"preview_look", "null", 200, "null"},
        {"preview_look", "5", 200, "null"},
        {"preview_look", "[]", 200, "null"},
        {"preview_look", "{}", 200, "null"},
        {"preview_look", R"({"look": null, "extra": true})", 200, "null"},
        // no such command
        {"no_such_command", none, 400, "\"Command no_such_command not found\""},
        {"no_such_command", "null", 400, "\"Command no_such_command not found\""},
        {"no_such_command", "[]", 400, "\"Command no_such_command not found\""},
        {"no_such_command", "{}", 400, "\"Command no_such_command not found\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::string(c.body.value_or("(no body)")));
        own_window_in_front();
        // Each round starts with a preview in place, so that a preview_look case has something to
        // clear and can't pass on what an earlier round left.
        ASSERT_EQ(post("preview_look", nlohmann::json{{"look", {{"saturation", 150}}}}).status, 200);
        ASSERT_TRUE(live().preview);

        auto answer = post_raw(c.command, c.body);
        EXPECT_EQ(answer.status, c.status);
        if (!c.answer.empty()) {
            EXPECT_EQ(answer.body, c.answer);
        }
        if (std::string_view(c.command) == "preview_look") {
            EXPECT_FALSE(live().preview);
        }
    }
    // The one accepted set_enabled case sent `on` as false beside an extra member, and no later
    // case touches the setting.
    EXPECT_FALSE(settings().enabled);
}

// The same texts, byte for byte, as config.json and as a command's body: `K` stands for the
// one member that each reads (`enabled` of the settings, `on` of set_enabled).
TEST_F(PageAnswers, OneJsonReaderForConfigAndBodiesAlike) {
    start_core();
    // nested(2) is `[[]]`. The outer object adds a level, so nested(127) makes 128 levels, which
    // still reads, and nested(128) makes 129, which is refused.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // Texts holding a NUL are given with their length, because a string built from the bare
    // literal would end at the NUL. In the first, 12 characters of JSON, the NUL and `junk` make
    // 17. In every text that reads, `K` is false.
    const Case cases[] = {
        {"plain", R"({"K": false})", true},
        {"white space around", " \t\r\n{\"K\": false}\r\n", true},
        {"NUL then junk", std::string("{\"K\": false}\0junk", 17), false},
        {"NUL at the end", std::string("{\"K\": false}\0", 13), false},
        {"NUL before", std::string("\0{\"K\": false}", 13), false},
        {"NUL in a string", std::string("{\"K\": false, \"x\": \"a\0b\"}", 24), false},
        {"skipped 1e999", R"({"K": false, "x": 1e999})", true},
        {"skipped -1e999", R"({"K": false, "x": -1e999})", true},
        {"skipped tiny", R"({"K": false, "x": 1e-999})", true},
        {"skipped huge integer", R"({"K": false, "x": )" + std::string(400, '9') + "}", true},
        {"skipped deep overflow", R"({"x": [0, {"y": [1E400]}], "K": false})", true},
        {"skipped lone high surrogate", R"({"K": false, "x": "\ud800"})", true},
        {"skipped lone low surrogate", R"({"K": false, "x": "a\udc00b"})", true},
        {"skipped reversed pair", R"({"K": false, "x": "\udc00\ud800"})", true},
        {"lone surrogate in a skipped key", R"({"K": false, "\ud800": 1})", true},
        {"a whole pair", R"({"K": false, "x": "\ud83d\ude00"})", true},
        {"the read member overflows", R"({"K": 1e999})", false},
        {"nested to the bound", R"({"K": false, "x": )" + nested(127) + "}", true},
        {"nested past the bound", R"({"K": false, "x": )" + nested(128) + "}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto with_key = [&c](std::string_view k) {
            std::string text = c.text;
            // Swaps the quoted name only, at its first place in the text. A case without `"K"`
            // would make replace throw std::out_of_range, as find gives npos.
            text.replace(text.find("\"K\""), 3, "\"" + std::string(k) + "\"");
            return text;
        };
        auto config = config_from_text(with_key("enabled"));
        EXPECT_EQ(config.has_value(), c.reads) << (config ? "" : config.error());
        if (config) {
            EXPECT_FALSE(config->enabled);
        }

        // Back to true before each body, so that a false afterwards can come from this case alone.
        ASSERT_EQ(post("set_enabled", nlohmann::json{{"on", true}}).status, 200);
        auto answer = post_raw("set_enabled", with_key("on"));
        EXPECT_EQ(answer.status, c.reads ? 200 : 400) << answer.body;
        // A body that reads turns the setting off, and a refused one must leave the true set
        // above, so the setting is the opposite of `reads`.
        EXPECT_EQ(settings().enabled, !c.reads);
    }
    // The same number that is harmless in a skipped member is an error in the one that is read,
    // and the message quotes it as it was sent.
    auto unreadable = post_raw("set_enabled", R"({"on": 1e999})");
    EXPECT_EQ(unreadable.body, "\"invalid args `on` for command `set_enabled`: expected true or false, found 1e999 "
                               "(out of range)\"");
    auto lone = post_raw("set_ui", R"({"ui": {"accent": "\ud800"}})");
    EXPECT_EQ(lone.body, "\"invalid args `ui` for command `set_ui`: accent: expected a string, found \\\"\\\\ud800\\\" "
                         "(a lone surrogate)\"");
}

}  // namespace
