/*
 * Pins the settings record's JSON form in both directions: the exact text written for the
 * defaults, and which texts are read back, with what values. Writing goes through a compact, a
 * pretty and a tree form, and reading through config_from_text for whole texts or
 * record_from_value for values already parsed. The reader is lenient about absent and unknown
 * members but strict about types, storage ranges and repeated known keys. It doesn't bring values
 * into their useful range, so a record survives a round trip just as it was held.
 */
#include <gtest/gtest.h>

#include "settings/config_json.hpp"

namespace {

// The members stand in the order in which the record is written. The same order gives positions
// their meaning when a record is read from an array, so moving a member changes more than the look
// of the text. "vibrance" is written as null when unset, not left out.
const char* const default_compact =
    R"({"enabled":true,"autoSwitch":true,"defaultLook":{"saturation":100,"vibrance":null,"brightness":0,)"
    R"("contrast":100,"gamma":100,"temperature":0,"highlights":0,"shadows":0,"blacks":0,"whites":0,)"
    R"("shadowTint":0,"highlightTint":0,"red":100,"green":100,"blue":100},"games":[],"saved":[],)"
    R"("trayHintShown":false,"darkBoost":{"enabled":false,"key":6,"toggle":false,"onlyInGame":false,)"
    R"("smooth":true,"setups":[{"name":"Setup 1","look":{"tint":"clear","strength":35,"black":0,)"
    R"("keepColors":true}}],"current":0,"nextKey":0,"method":"auto"},"zoom":{"enabled":false,"key":4,)"
    R"("toggle":false,"level":200,"onlyInGame":false,"smooth":true},"crosshair":{"enabled":false,"key":0,)"
    R"("onlyInGame":false,"style":"cross","color":"#c9b6ff","size":8,"thickness":2,"gap":4,"dot":false,)"
    R"("outline":true,"outlineColor":"#000000","opacity":100,"offsetX":0,"offsetY":0},)"
    R"("hotkeys":{"pause":0,"compare":0,"hide":36},)"
    R"("ui":{"accent":"moon","startPage":"color","closeToTray":true,"compact":false}})";

// Same members and order as the compact form, indented by two spaces. Empty lists stay on one line
// as [], and there is no line break after the last brace. The comparison is exact, so white space
// counts.
const char* const default_pretty = R"({
  "enabled": true,
  "autoSwitch": true,
  "defaultLook": {
    "saturation": 100,
    "vibrance": null,
    "brightness": 0,
    "contrast": 100,
    "gamma": 100,
    "temperature": 0,
    "highlights": 0,
    "shadows": 0,
    "blacks": 0,
    "whites": 0,
    "shadowTint": 0,
    "highlightTint": 0,
    "red": 100,
    "green": 100,
    "blue": 100
  },
  "games": [],
  "saved": [],
  "trayHintShown": false,
  "darkBoost": {
    "enabled": false,
    "key": 6,
    "toggle": false,
    "onlyInGame": false,
    "smooth": true,
    "setups": [
      {
        "name": "Setup 1",
        "look": {
          "tint": "clear",
          "strength": 35,
          "black": 0,
          "keepColors": true
        }
      }
    ],
    "current": 0,
    "nextKey": 0,
    "method": "auto"
  },
  "zoom": {
    "enabled": false,
    "key": 4,
    "toggle": false,
    "level": 200,
    "onlyInGame": false,
    "smooth": true
  },
  "crosshair": {
    "enabled": false,
    "key": 0,
    "onlyInGame": false,
    "style": "cross",
    "color": "#c9b6ff",
    "size": 8,
    "thickness": 2,
    "gap": 4,
    "dot": false,
    "outline": true,
    "outlineColor": "#000000",
    "opacity": 100,
    "offsetX": 0,
    "offsetY": 0
  },
  "hotkeys": {
    "pause": 0,
    "compare": 0,
    "hide": 36
  },
  "ui": {
    "accent": "moon",
    "startPage": "color",
    "closeToTray": true,
    "compact": false
  }
})";

// The tree form sorts its keys by name at every depth, so "autoSwitch" comes first and "enabled"
// follows "defaultLook". The values are the same as in the other two forms; only the order
// differs.
const char* const default_tree =
    R"({"autoSwitch":true,"crosshair":{"color":"#c9b6ff","dot":false,"enabled":false,"gap":4,"key":0,)"
    R"("offsetX":0,"offsetY":0,"onlyInGame":false,"opacity":100,"outline":true,"outlineColor":"#000000",)"
    R"("size":8,"style":"cross","thickness":2},"darkBoost":{"current":0,"enabled":false,"key":6,)"
    R"("method":"auto","nextKey":0,"onlyInGame":false,"setups":[{"look":{"black":0,"keepColors":true,)"
    R"("strength":35,"tint":"clear"},"name":"Setup 1"}],"smooth":true,"toggle":false},)"
    R"("defaultLook":{"blacks":0,"blue":100,"brightness":0,"contrast":100,"gamma":100,"green":100,)"
    R"("highlightTint":0,"highlights":0,"red":100,"saturation":100,"shadowTint":0,"shadows":0,)"
    R"("temperature":0,"vibrance":null,"whites":0},"enabled":true,"games":[],)"
    R"("hotkeys":{"compare":0,"hide":36,"pause":0},"saved":[],"trayHintShown":false,)"
    R"("ui":{"accent":"moon","closeToTray":true,"compact":false,"startPage":"color"},)"
    R"("zoom":{"enabled":false,"key":4,"level":200,"onlyInGame":false,"smooth":true,"toggle":false}})";

// A record with something in every list and nothing at its default.
Config busy_config() {
    // Many of these values lie at the edge of their storage type or outside what the program would
    // offer, to show that writing and reading neither clamp nor reject them. For example, -128 is
    // the lowest brightness and 65535 the highest zoom level that can be stored.
    Config c;
    c.enabled = false;
    c.auto_switch = false;
    c.default_look.saturation = 1000;  // out of range on purpose: stored and written as held
    // Zero is a set value here and must not come back as null, which stands for no vibrance at
    // all.
    c.default_look.vibrance = 0;
    c.default_look.brightness = -128;
    // The name mixes quotes, a tab, a control character and a two-byte UTF-8 letter, so the round
    // trip covers escaping too. The games are also out of alphabetical order, which would reveal a
    // reader or writer that sorts them.
    c.games = {{"b.exe", "B \"quoted\"\t\x01\xC3\xA9", Look{}}, {"a.exe", "A", Look{.gamma = 10}}};
    c.saved = {{"Night", Look{.vibrance = 150}}};
    c.tray_hint_shown = true;
    // This is added to the default setup, so the record holds two. The current index of 7 then
    // points past the end, and the JSON code must keep it all the same.
    c.dark_boost.setups.push_back({"Second", {DarkTint::Glacier, 200, 150, false}});
    c.dark_boost.current = 7;
    c.dark_boost.method = BoostMethod::Gamma;
    c.zoom.level = 65535;
    c.crosshair.style = "whatever";
    c.crosshair.offset_x = -32768;
    c.hotkeys.hide = 300;
    c.ui.accent = "anything";
    return c;
}

}  // namespace

TEST(ConfigJson, DefaultRecordInEachForm) {
    // write_config_json puts its text into a string that the caller supplies, while the pretty
    // writer returns one.
    std::string compact;
    write_config_json(default_config(), compact);
    EXPECT_EQ(compact, default_compact);
    EXPECT_EQ(config_to_pretty_json(default_config()), default_pretty);
    EXPECT_EQ(to_json_tree(default_config()).dump(), default_tree);
}

// The pretty and the compact text must both lead back to an equal record, so white space carries
// no meaning for the reader. Each result is checked before it is dereferenced, and a failure
// prints the reader's own message.
TEST(ConfigJson, WriteThenReadGivesTheSameRecord) {
    const Config c = busy_config();
    auto from_pretty = config_from_text(config_to_pretty_json(c));
    ASSERT_TRUE(from_pretty) << from_pretty.error();
    EXPECT_EQ(*from_pretty, c);
    auto from_compact = config_from_text(to_compact_json(c));
    ASSERT_TRUE(from_compact) << from_compact.error();
    EXPECT_EQ(*from_compact, c);
}

TEST(ConfigJson, TextsAreEscapedOnlyWhereJsonNeedsIt) {
    Config c;
    c.games = {{"g.exe", "\"\\\b\f\n\r\t\x01\x1f/\x7f\xC3\xA9", Look{}}};
    std::string text;
    write_config_json(c, text);
    // The expected text joins a raw literal, in which \n is a backslash and a letter, with an
    // ordinary one, in which \x7f and \xC3\xA9 are the bytes themselves.
    EXPECT_NE(text.find(R"("name":"\"\\\b\f\n\r\t\u0001\u001f/)"
                        "\x7f\xC3\xA9\""),
              std::string::npos)
        << text;
}

// A record may be an object or an array. In an array, the values fill the members in written
// order, so [false] sets only "enabled" and "hotkeys":[5] sets only "pause". Whatever is not given
// keeps its default, and an unknown member is skipped with all that is nested in it. White space
// after the value is allowed.
TEST(ConfigJson, AbsentMembersTakeDefaults) {
    struct Case {
        const char* text;
        Config want;
    };
    Config colours_off;
    colours_off.enabled = false;
    Config hide_only;
    // The order is pause, compare, hide. 300 replaces the default of 36, and the other two stay 0.
    hide_only.hotkeys = {0, 0, 300};
    Config hotkeys_pause;
    hotkeys_pause.hotkeys.pause = 5;
    const Case cases[] = {
        {R"({})", Config{}},
        {R"({"enabled":false})", colours_off},
        {"{\"enabled\":false}\r\n", colours_off},
        {R"([false])", colours_off},
        {R"({"hotkeys":{"hide":300}})", hide_only},
        {R"({"hotkeys":{"pause":5}})", hotkeys_pause},
        {R"({"hotkeys":[5]})", hotkeys_pause},
        {R"({"theme":{"nested":[1,2,{"x":null}]},"enabled":false})", colours_off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = config_from_text(c.text);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, c.want);
    }
}

TEST(ConfigJson, ReadingFailures) {
    // One fault anywhere rejects the whole text. Integers must be written as integers: 36.0 and
    // 1e2 fail although their values are whole. Ranges are those of storage, so contrast stops at
    // 255 and brightness at 127. An array may be shorter than its record but not longer: the top
    // level has 11 members and the case has 12 elements. Entries of "games" and "saved" take no
    // defaults for their own members, so a game without "look" fails, though an empty "look" is
    // fine.
    const char* const cases[] = {
        // not one JSON value, or something after it
        "", "   ", "{\"enabled\":false}x", "\xEF\xBB\xBF{}", "{\"enabled\":false,}", "/*c*/{}",
        // not an object or array, or null for a record
        "null", "true", "7", R"({"hotkeys":null})", R"({"darkBoost":"x"})",
        // wrong types
        R"({"enabled":1})", R"({"games":{}})", R"({"ui":{"accent":5}})",
        // fraction or exponent for an integer, out of range for the storage type
        R"({"hotkeys":{"hide":36.0}})", R"({"hotkeys":{"hide":-1}})", R"({"hotkeys":{"hide":4294967296}})",
        R"({"defaultLook":{"contrast":256}})", R"({"defaultLook":{"brightness":128}})",
        R"({"defaultLook":{"saturation":100.0}})", R"({"defaultLook":{"gamma":1e2}})",
        R"({"zoom":{"level":65536}})", R"({"darkBoost":{"current":-1}})",
        // repeated keys, at any depth
        R"({"enabled":true,"enabled":false})", R"({"defaultLook":{"gamma":100,"gamma":100}})",
        R"({"defaultLook":{"vibrance":null,"vibrance":null}})", R"({"crosshair":{"size":8,"size":8}})",
        // too many array elements
        "[true,true,{},[],[],false,{},{},{},{},{},0]", R"({"hotkeys":[1,2,3,4]})",
        R"({"zoom":[false,4,false,200,false,true,0]})", R"({"defaultLook":[100,null,0,100,100,0,0,0,0,0,0,0,100,100,100,1]})",
        // entries without every member
        R"({"games":[{"exe":"a.exe","look":{}}]})", R"({"games":[["a.exe","A"]]})",
        R"({"saved":[{"look":{}}]})", R"({"enabled":false,"games":[{"exe":"a.exe","name":"A"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(config_from_text(text));
    }
}

// Only repeats of known keys are errors. An unknown key is dropped each time it appears, and
// "enabled" after it must still be read.
TEST(ConfigJson, RepeatedUnknownKeyIsSkippedLikeAnyOther) {
    auto read = config_from_text(R"({"theme":1,"theme":2,"enabled":false})");
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read->enabled);
}

// These records also arrive alone, as parsed values instead of text, and the same rules hold:
// absent members take defaults, so pause 5 gives {5, 0, 36}, and four elements are too many for
// three members.
TEST(ConfigJson, HotkeysUiAndSettingsFromCommandValues) {
    auto hotkeys = record_from_value<Hotkeys>(Json::parse(R"({"pause":5})"));
    ASSERT_TRUE(hotkeys);
    EXPECT_EQ(*hotkeys, (Hotkeys{5, 0, 36}));
    EXPECT_FALSE(record_from_value<Hotkeys>(Json::parse("[1,2,3,4]")));

    auto ui = record_from_value<UiPrefs>(Json::parse(R"({"accent":"anything","theme":"dark"})"));
    ASSERT_TRUE(ui);
    // The accent is kept as free text and not checked against a list of names, so a caller can't
    // rely on it being a known one.
    EXPECT_EQ(ui->accent, "anything");
    EXPECT_EQ(ui->start_page, "color");
}

// Each level that the error passes through puts its own name or index in front, from the outermost
// list to the member. The sentence ends with the allowed range and the value found, quoted as
// JSON.
TEST(ConfigJson, FailureNamesWhereItWent) {
    auto read = config_from_text(R"({"games":[{"exe":"a.exe","name":"A","look":{"contrast":"x"}}]})");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), R"(games: [0]: look: contrast: expected an integer from 0 to 255, found "x")");
}
