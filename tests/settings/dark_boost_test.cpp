/*
 * Checks the dark boost settings at two stages with different duties. Reading from JSON fills in
 * absent members and rejects wrong types, unknown names and numbers that don't fit their storage,
 * but keeps odd values as they are. dark_boost_in_range then repairs a record without failing: it
 * limits the setups and their numbers, tidies names and resets an index that points nowhere.
 */
#include <gtest/gtest.h>

#include "settings/dark_boost_json.hpp"

namespace {
// Json::parse throws on malformed text, so the cases here must be valid JSON; what the result
// reports is whether the value fits the record.
ReadResult<DarkBoost> read(const char* text) { return record_from_value<DarkBoost>(Json::parse(text)); }
}  // namespace

TEST(DarkBoostJson, DefaultsFillWhatIsAbsent) {
    auto empty = read("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, default_dark_boost());
    ASSERT_EQ(empty->setups.size(), 1u);
    EXPECT_EQ(empty->setups[0], (BoostSetup{"Setup 1", {DarkTint::Clear, 35, 0, true}}));

    // Array elements fill members by position, so these two are "enabled" and "key", and the other
    // seven keep their defaults.
    auto partial = read("[true, 5]");
    ASSERT_TRUE(partial);
    DarkBoost want;
    want.enabled = true;
    want.key = 5;
    EXPECT_EQ(*partial, want);
}

TEST(DarkBoostJson, ReadsWhatEachMemberAllows) {
    struct Case {
        const char* text;
        bool reads;
    };
    // An enum value is either its exact lower-case name or an object with that one name as its key
    // and null as its value. A setup may leave out any of its members, even all of them. The last
    // case fails by length alone: ten elements for nine members.
    const Case cases[] = {
        {R"({"method":"gamma"})", true},
        {R"({"method":{"gamma":null}})", true},
        {R"({"method":"Gamma"})", false},
        {R"({"method":"fast"})", false},
        {R"({"method":{"gamma":1}})", false},
        {R"({"method":{"gamma":null,"auto":null}})", false},
        {R"({"method":3})", false},
        {R"({"setups":[{"look":{"strength":255}}]})", true},
        {R"({"setups":[{"look":{"strength":256}}]})", false},
        {R"({"setups":[{"look":{"strength":-1}}]})", false},
        {R"({"setups":[{"look":{"strength":35.0}}]})", false},
        {R"({"setups":[{"look":{"tint":"ember"}}]})", true},
        {R"({"setups":[{"look":{"tint":"Ember"}}]})", false},
        {R"({"setups":[["Only a name"]]})", true},
        {R"({"setups":[{}]})", true},
        {R"({"setups":[["a",{},1]]})", false},
        {R"({"setups":{}})", false},
        {R"({"key":4294967295})", true},
        {R"({"key":4294967296})", false},
        {R"({"current":18446744073709551615})", true},
        {R"([false,6,false,false,true,[],0,0,"auto",1])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text).has_value(), c.reads);
    }
}

TEST(DarkBoostJson, UnknownTintErrorListsTheNames) {
    auto bad = read(R"({"setups":[{"look":{"tint":"sunset"}}]})");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), R"(setups: [0]: look: tint: "sunset" is not one of "clear", "moonlight", "ember", "glacier", "fern")");
}

// The reader leaves an empty name, a strength of 0, a black of 150 and an index past the end
// untouched, though dark_boost_in_range would change each of them. Only "keepColors" is absent,
// and it becomes true.
TEST(DarkBoostJson, SetupsAsReadKeepTheirValues) {
    auto boost = read(R"({"setups":[{"name":"","look":{"tint":{"fern":null},"strength":0,"black":150}}],"current":7})");
    ASSERT_TRUE(boost);
    EXPECT_EQ(boost->setups[0], (BoostSetup{"", {DarkTint::Fern, 0, 150, true}}));
    EXPECT_EQ(boost->current, 7u);
}

TEST(DarkBoostRange, WhatTheCommandStores) {
    DarkBoost none;
    none.setups.clear();
    // The list is never left empty: with no setups, one default setup is put in, so index 0 is
    // valid.
    EXPECT_EQ(dark_boost_in_range(none).setups, (std::vector<BoostSetup>{{"Setup 1", {}}}));

    DarkBoost many;
    many.setups.assign(13, BoostSetup{"x", {}});
    EXPECT_EQ(dark_boost_in_range(many).setups.size(), 12u);

    DarkBoost mixed;
    // The expected results follow this order. A name is trimmed first, with Unicode spaces
    // included, then replaced by its place counted from 1 if nothing is left, so the blank second
    // entry becomes "Setup 2". Otherwise it is cut to 24 characters, not bytes.
    mixed.setups = {
        {"  first  ", {DarkTint::Ember, 0, 0, true}},
        {"\xE3\x80\x80 ", {DarkTint::Clear, 150, 101, false}},  // an ideographic space and a space
        {"  ", {}},
        {"abcdefghijklmnopqrstuvwxyz1234", {}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         {}},
        {"a                          b", {}},
    };
    mixed.current = 7;
    const DarkBoost stored = dark_boost_in_range(mixed);
    // Strength is held to 1 through 100, so 0 becomes 1 and 150 becomes 100, while black may stay
    // 0 and 101 becomes 100.
    EXPECT_EQ(stored.setups[0], (BoostSetup{"first", {DarkTint::Ember, 1, 0, true}}));
    EXPECT_EQ(stored.setups[1], (BoostSetup{"Setup 2", {DarkTint::Clear, 100, 100, false}}));
    EXPECT_EQ(stored.setups[2].name, "Setup 3");
    EXPECT_EQ(stored.setups[3].name, "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(stored.setups[4].name.size(), 48u);  // 24 two-byte characters
    EXPECT_EQ(stored.setups[5].name, "a                       ");  // cut after trimming: may end in a space
    // Index 7 is past the six setups and falls back to the first one, not to the last.
    EXPECT_EQ(stored.current, 0u);

    DarkBoost kept;
    kept.setups.push_back({"two", {}});
    kept.current = 1;
    // An index that points at an existing setup is kept: the default setup and "two" make index 1
    // valid.
    EXPECT_EQ(dark_boost_in_range(kept).current, 1u);
}
