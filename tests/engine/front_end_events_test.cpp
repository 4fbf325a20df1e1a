/*
 * Pins the exact event names and JSON texts that emit_active and emit_config_changed hand to a
 * FrontEndEvents receiver. A Recorder takes the receiver's place and keeps what it is given in
 * order, so a test makes one call, checks that one event came and compares its text. The texts are
 * compared as strings, not as parsed JSON, so a changed key order fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/front_end_events.hpp"
#include "settings/config_json.hpp"

namespace {

struct Recorder : FrontEndEvents {
    std::vector<std::pair<std::string, std::string>> seen;
    // Copies both views into strings, as the text they point at need not outlive the call.
    void emit(std::string_view event, std::string_view payload) override { seen.emplace_back(event, payload); }
};

}  // namespace

TEST(FrontEndEvents, ActivePayloadInDeclaredOrder) {
    struct Case {
        Active active;
        const char* want;
    };
    // The cases all hold a default Look, so one text serves them; a changed default or a new field
    // in the payload has to be followed here.
    const char* const look = R"({"saturation":100,"vibrance":null,"brightness":0,"contrast":100,"gamma":100,)"
                             R"("temperature":0,"highlights":0,"shadows":0,"blacks":0,"whites":0,"shadowTint":0,)"
                             R"("highlightTint":0,"red":100,"green":100,"blue":100})";
    const Case cases[] = {
        {Active{Look{}, DefaultSource{}, std::nullopt, 0, 100, false},
         R"(,"source":{"kind":"default"},"foreground":null,"boost":0,"zoom":100,"exclusive":false})"},
        {Active{Look{}, GameSource{"q.exe", "Say \"hi\" \\ bye"}, "q.exe", 35, 250, true},
         R"(,"source":{"kind":"game","exe":"q.exe","name":"Say \"hi\" \\ bye"},"foreground":"q.exe",)"
         R"("boost":35,"zoom":250,"exclusive":true})"},
        {Active{Look{}, PausedSource{}, "x.exe", 0, 100, false},
         R"(,"source":{"kind":"paused"},"foreground":"x.exe","boost":0,"zoom":100,"exclusive":false})"},
        {Active{Look{}, EditingSource{}, std::nullopt, 0, 100, false},
         R"(,"source":{"kind":"editing"},"foreground":null,"boost":0,"zoom":100,"exclusive":false})"},
        {Active{Look{}, CompareSource{}, std::nullopt, 0, 100, false},
         R"(,"source":{"kind":"compare"},"foreground":null,"boost":0,"zoom":100,"exclusive":false})"},
    };
    for (const auto& c : cases) {
        Recorder events;
        emit_active(events, c.active);
        ASSERT_EQ(events.seen.size(), 1u);
        EXPECT_EQ(events.seen[0].first, "active");
        // Each want starts with the comma after the look, so the pieces join into one object.
        EXPECT_EQ(events.seen[0].second, std::string(R"({"look":)") + look + c.want);
    }
}

TEST(FrontEndEvents, ConfigChangedCarriesTheSettingsJson) {
    Recorder events;
    Config config;
    config.enabled = false;
    emit_config_changed(events, config);
    std::string want;
    // The expected text comes from the writer itself, so a change of settings format alone doesn't
    // break this test.
    write_config_json(config, want);
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0], (std::pair<std::string, std::string>{"config-changed", want}));
}
