/*
 * Sends the saved_add and saved_remove commands through the command harness and checks the saved
 * looks they leave behind. Each helper takes the list out of the record that the command answers,
 * so the tests can compare whole lists, order included. Some tests also compare the live settings
 * or the written file. The core is started before the first command of each test, with a prepared
 * config where repeated names are needed.
 */
#include "ipc/command_harness.hpp"

namespace {
using nlohmann::json;

SavedLook saved(std::string name, Look look = {}) { return {std::move(name), look}; }

std::string repeat(std::string_view unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

struct SavedCommands : CommandTest {
    std::vector<SavedLook> saved_after(const char* command, const json& args) {
        return answered_config(call(command, args)).saved;
    }
    std::vector<SavedLook> add(const std::string& name, json look = json::object()) {
        return saved_after("saved_add", {{"name", name}, {"look", std::move(look)}});
    }
};

}  // namespace

TEST_F(SavedCommands, NamesAreTrimmedAndCutToFortyCharacters) {
    start_core();
    const std::pair<std::string, std::string> cases[] = {
        {"  Evening  ", "Evening"},
        {repeat("a", 45), repeat("a", 40)},
        // Characters, not bytes: forty two-byte letters are kept whole.
        {repeat("é", 40), repeat("é", 40)},
        {repeat("é", 41), repeat("é", 40)},
        // The cut is not trimmed again.
        {repeat("b", 39) + " " + repeat("c", 10), repeat("b", 39) + " "},
        {"\t\u00a0 ", ""},
    };
    // The cases share one core, so the list grows from case to case and only its last entry is
    // compared.
    for (const auto& [given, stored] : cases) {
        SCOPED_TRACE(given);
        const auto list = add(given);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.back().name, stored);
        EXPECT_EQ(settings().saved.back().name, stored);
    }
}

TEST_F(SavedCommands, ASavedNameMovesToTheEndAndOtherSpellingsAreOtherNames) {
    start_core();
    add("Night");
    add("Day");
    // Night was the first of two entries. Adding it again drops the old one and appends the new
    // look.
    EXPECT_EQ(add("Night", {{"gamma", 120}}), (std::vector<SavedLook>{saved("Day"), saved("Night", Look{.gamma = 120})}));
    EXPECT_EQ(add("night").size(), 3u);
    // The empty name, twice, is one entry.
    add("");
    // Three spaces are trimmed to the empty name that the add before stored, so 3 + 1 gives 4, not
    // 5.
    EXPECT_EQ(add("   ").size(), 4u);
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
}

TEST_F(SavedCommands, TheLookIsClamped) {
    start_core();
    EXPECT_EQ(add("x", {{"saturation", 301}, {"contrast", 20}}).back().look, (Look{.saturation = 300, .contrast = 50}));
}

TEST_F(SavedCommands, RemoveMatchesTheNameExactly) {
    start_core();
    add("Evening");
    // Unlike an add, a remove does not trim: the trailing space makes this another name.
    EXPECT_EQ(saved_after("saved_remove", {{"name", "Evening "}}).size(), 1u);
    EXPECT_EQ(saved_after("saved_remove", {{"name", "evening"}}).size(), 1u);
    // A name that isn't there still saves.
    files->write_file(config_path, "");
    EXPECT_EQ(saved_after("saved_remove", {{"name", "nope"}}).size(), 1u);
    EXPECT_EQ(saved_file(), config_to_pretty_json(settings()));
    EXPECT_TRUE(saved_after("saved_remove", {{"name", "Evening"}}).empty());
}

TEST_F(SavedCommands, NamesRepeatedInTheFileCollapseOrGoTogether) {
    Config config;
    config.saved = {saved("Twin", Look{.gamma = 90}), saved("Other"), saved("Twin", Look{.gamma = 110})};
    start_core(config);
    EXPECT_EQ(add("Twin"), (std::vector<SavedLook>{saved("Other"), saved("Twin")}));
    // The add above left a single Twin, so the config with both is put back first.
    core->shared->config.with([&config](SettingsRecord& record) { record.replace(config); });
    EXPECT_EQ(saved_after("saved_remove", {{"name", "Twin"}}), (std::vector<SavedLook>{saved("Other")}));
}
