/*
 * Checks that a Setting is read from JSON only when it is complete, and that writing one and
 * reading it back gives an equal value. Objects and positional arrays are both accepted, at the
 * outer level and for the mode inside.
 */
#include <gtest/gtest.h>

#include "settings/display_setting_json.hpp"

TEST(DisplaySettingJson, EveryMemberIsRequired) {
    struct Case {
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {R"({"mode":[1920,1080,60],"stretch":true})", true},
        {R"({"mode":{"width":1920,"height":1080,"hz":60},"stretch":false})", true},
        {R"([[1920,1080,60],false])", true},
        {R"({"mode":{"width":1920,"height":1080},"stretch":false})", false},
        {R"({"mode":[1920,1080],"stretch":false})", false},
        {R"({"mode":[1920,1080,60]})", false},
        {R"({"mode":[1920,-1,60],"stretch":false})", false},
        {R"([[1920,1080,60],false,1])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Json::parse must succeed for all the texts, so a false here comes from the record
        // reader: a missing hz, a negative height, or a third element after [mode, stretch].
        EXPECT_EQ(record_from_value<Setting>(Json::parse(c.text)).has_value(), c.reads);
    }
}

TEST(DisplaySettingJson, WritesMembersInDeclaredOrder) {
    Setting s{{1920, 1080, 60}, true};
    EXPECT_EQ(to_compact_json(s), R"({"mode":{"width":1920,"height":1080,"hz":60},"stretch":true})");
    auto back = record_from_value<Setting>(to_json_tree(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
}
