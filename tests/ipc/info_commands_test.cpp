/*
 * Checks what app_info, state_get and engine_status answer, down to the exact text of numbers.
 * Tests write straight into the live state and the shared EngineStatus, send a command and compare
 * the JSON that comes back. The engine's report comes in two forms: engine_status keeps the
 * record's declared order and the short text of a float, while state_get shows the same float
 * widened to a double. Only app_info is tested without a core.
 */
#include <cmath>
#include <limits>

#include "engine/active_json.hpp"
#include "ipc/command_harness.hpp"
#include "ipc/info_commands.hpp"

namespace {
using nlohmann::json;

// Lists the names as items() walks them, which for nlohmann::json is sorted by key.
std::vector<std::string> keys_of(const json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The members in the order the page receives them: as the page host writes the answer.
std::vector<std::string> keys_as_sent(const json& object) { return keys_of(json::parse(object.dump())); }

}  // namespace

using InfoCommands = CommandTest;

TEST_F(InfoCommands, AppInfoNamesTheVersionTheDataFolderAndTheOwnExe) {
    const auto answer = call("app_info");
    ASSERT_TRUE(answer) << answer.error();
    // Comparing dumps checks the order and the escaping as well as the values.
    EXPECT_EQ(answer->dump(), json::object({{"dataDir", "/data/Brivel Hueloft"}, {"ownExe", own_exe},
                                            {"version", "1.2.3"}})
                                  .dump());
    EXPECT_EQ(keys_as_sent(*answer), (std::vector<std::string>{"dataDir", "ownExe", "version"}));
}

TEST_F(InfoCommands, StateGetBeforeAnyPictureHasNoActive) {
    // Registered before its first evaluation, which start-up never does; nothing has been shown.
    core = std::make_shared<Core>();
    core->shared = std::make_shared<CoreShared>();
    core->engine = std::make_shared<EngineLink>(EngineLink{status, sink});
    // Hands the core to the shell's state, where a command can find it.
    harness.shell->state().manage(core);
    const auto answer = call("state_get");
    ASSERT_TRUE(answer) << answer.error();
    // With nothing shown yet, active is present as null, while the config and the engine's report
    // are already filled in.
    EXPECT_EQ(answer->at("active"), json(nullptr));
    EXPECT_EQ(answer->at("config"), to_json_tree(default_config()));
    EXPECT_EQ(answer->at("engine").at("filterOk"), false);
}

TEST_F(InfoCommands, StateGetHoldsEverythingInKeyOrder) {
    Config config;
    // The name holds quotes and a closing backslash, so wrong escaping on the way out would show.
    config.games = {GameLook{"q.exe", "Say \"hi\"\\", Look{}}};
    start_core(config);
    // Putting q.exe in front and applying the look is what gives the state an active source;
    // without it, active would be null as in the test before.
    core->shared->live.with([](LiveState& live) { live.foreground = "q.exe"; });
    (void)apply_effective_look(*core->shared);
    status->with([](EngineStatus& s) {
        s.filter_ok = true;
        s.nvidia = {NvDisplay{.name = R"(\\.\DISPLAY2)", .original_pct = 50, .current_pct = 70}};
        s.nvidia_error = "NVIDIA says no.";
    });

    const auto answer = call("state_get");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(keys_as_sent(*answer), (std::vector<std::string>{"active", "config", "engine"}));
    EXPECT_EQ(keys_as_sent(answer->at("config")),
              (std::vector<std::string>{"autoSwitch", "crosshair", "darkBoost", "defaultLook", "enabled", "games",
                                        "hotkeys", "saved", "trayHintShown", "ui", "zoom"}));
    EXPECT_EQ(keys_as_sent(answer->at("active").at("source")), (std::vector<std::string>{"exe", "kind", "name"}));
    // Once parsed, the name is the stored text again, with no escape added or lost.
    EXPECT_EQ(answer->at("active").at("source").at("name"), "Say \"hi\"\\");
    EXPECT_EQ(keys_as_sent(answer->at("engine").at("nvidia").at(0)),
              (std::vector<std::string>{"currentPct", "name", "originalPct"}));
    EXPECT_EQ(answer->at("config"), to_json_tree(settings()));
    EXPECT_EQ(answer->at("engine").at("nvidiaError"), "NVIDIA says no.");
    EXPECT_EQ(answer->at("engine").at("nvidia").at(0).at("currentPct"), 70);
    // The event's own writer keeps the source's declared order.
    EXPECT_EQ(compact_text(json_value(live().last_active->source)), R"({"kind":"game","exe":"q.exe","name":"Say \"hi\"\\"})");
}

TEST_F(InfoCommands, EngineStatusHoldsTheColourThreadsReport) {
    start_core();
    status->with([](EngineStatus& s) {
        s.filter_error = "The colour filter is off.";
        s.tone_error = "Windows refused the ramp.";
    });
    const auto answer = call("engine_status");
    ASSERT_TRUE(answer) << answer.error();
    // The answer keeps the record's declared order.
    EXPECT_EQ(answer->dump(), R"({"filterOk":false,"filterError":"The colour filter is off.","nvidia":[],)"
                              R"("nvidiaError":null,"toneAmount":1.0,"toneError":"Windows refused the ramp.","zoomError":null})");
    // The tone amount is passed separately as ready-made text, so 0.3 appears here although the
    // status itself still holds the 1.0 seen above.
    EXPECT_EQ(compact_text(engine_status_json(status->copy(), write_tone_amount(0.3f))),
              R"({"filterOk":false,"filterError":"The colour filter is off.","nvidia":[],"nvidiaError":null,)"
              R"("toneAmount":0.3,"toneError":"Windows refused the ramp.","zoomError":null})");
}

TEST_F(InfoCommands, TheToneAmountIsTheFloatsShortTextOrItsWideningInTheSnapshot) {
    start_core();
    struct Case {
        float amount;
        const char* engine_status;
        const char* state_get;
    };
    // The float nearest 0.3 is 0.30000001192092896 as a double. engine_status writes the shortest
    // text that still means that float, and state_get writes the double. 0.75 and 0.5 are exact in
    // binary, so both forms agree. JSON has no NaN or infinity, so both become null.
    const Case cases[] = {
        {0.3f, "0.3", "0.30000001192092896"},
        {0.15f, "0.15", "0.15000000596046448"},
        {1.0f, "1.0", "1.0"},
        {0.75f, "0.75", "0.75"},
        {0.5f, "0.5", "0.5"},
        {0.0f, "0.0", "0.0"},
        {std::numeric_limits<float>::quiet_NaN(), "null", "null"},
        {std::numeric_limits<float>::infinity(), "null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine_status);
        // Both commands are asked after a single change, so the two texts come from the same
        // float.
        status->with([&](EngineStatus& s) { s.tone_amount = c.amount; });
        EXPECT_EQ(call("engine_status")->at("toneAmount").dump(), c.engine_status);
        EXPECT_EQ(call("state_get")->at("engine").at("toneAmount").dump(), c.state_get);
    }
}
