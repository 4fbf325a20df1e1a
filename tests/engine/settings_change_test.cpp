/*
 * Follows one settings change through change_settings: the caller's function edits a copy, and an
 * accepted copy becomes the shared settings, is written to the file and is shown through the
 * colour sink. A refusal drops the copy and passes its reason back. The tests watch both ends,
 * files in memory and the channel's receiver, and also the key settings derived from each accepted
 * change.
 */
#include <gtest/gtest.h>

#include "engine/settings_change.hpp"
#include "platform/sim/memory_files.hpp"
#include "settings/config_json.hpp"

namespace {

// The order of the members matters: shared is built from files and takes the sender out of
// channel, so both have to be declared before it.
struct SettingsChange : ::testing::Test {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    ColorChannel channel = make_color_channel();
    CoreShared shared{"brivel-hueloft.exe", std::make_shared<SettingsFile>(files, "/data/config.json"),
                      std::make_shared<ColorSink>(std::move(channel.sender))};

    // Counting empties the channel, so a call whose result is dropped clears earlier messages and
    // the next count covers just what came after.
    std::size_t messages_sent() {
        std::size_t n = 0;
        while (channel.receiver.try_receive()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SettingsChange, SavesTheCopyAndShowsIt) {
    apply_effective_look(shared);
    messages_sent();

    auto copy = change_settings(shared, [](Config& c) { c.default_look.gamma = 140; });
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->default_look.gamma, 140);
    EXPECT_EQ(shared.settings_copy(), *copy);
    EXPECT_EQ(files->read_file("/data/config.json"), config_to_pretty_json(*copy));
    EXPECT_EQ(messages_sent(), 1u);
    EXPECT_EQ(shared.live.copy().last_active->look.gamma, 140);

    // Each change is a later copy: the second one is written too.
    auto again = change_settings(shared, [](Config& c) { c.auto_switch = false; });
    EXPECT_EQ(files->read_file("/data/config.json"), config_to_pretty_json(*again));
}

TEST_F(SettingsChange, ARefusalLeavesNoTrace) {
    apply_effective_look(shared);
    messages_sent();
    const Config before = shared.settings_copy();

    auto refused = change_settings(shared, [](Config& c) -> std::expected<void, std::string> {
        c.default_look.gamma = 200;  // half done when it refuses
        return std::unexpected("Pick the game's .exe first.");
    });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "Pick the game's .exe first.");
    EXPECT_EQ(shared.settings_copy(), before);
    // No file existed before, so finding none shows that the refusal didn't write even the old
    // settings.
    EXPECT_FALSE(files->read_file("/data/config.json"));
    EXPECT_EQ(messages_sent(), 0u);
}

TEST_F(SettingsChange, WithoutASettingsFileNothingIsSaved) {
    // A null settings file is allowed: the change still succeeds and holds in memory.
    CoreShared unsaved{"", nullptr, shared.sink};
    EXPECT_TRUE(change_settings(unsaved, [](Config& c) { c.enabled = false; }));
    EXPECT_FALSE(unsaved.settings_copy().enabled);
}

TEST_F(SettingsChange, WhatTheHotkeyLoopReadsIsMadeAnewWithEachChange) {
    // As start-up makes it: no key but the hide key in use.
    CoreShared loaded{"", nullptr, shared.sink, Guarded(SettingsRecord(default_config()))};
    EXPECT_EQ(loaded.keys_copy(), (KeySettings{.boost = {false, 6, false}, .setups = 1, .zoom = {false, 4, false},
                                               .hotkeys = {0, 0, 36}}));

    ASSERT_TRUE(change_settings(loaded, [](Config& c) {
        c.dark_boost.enabled = true;
        c.dark_boost.toggle = true;
        c.dark_boost.next_key = 78;
        c.dark_boost.setups.push_back({"Setup 2", {}});
        c.zoom.enabled = true;
        c.crosshair.key = 72;  // not in use while the crosshair is off
        c.hotkeys.pause = 19;
    }));
    // The setups figure is the length of the list, now 2. No crosshair_key is named, so it is
    // expected at its default although 72 is stored.
    const KeySettings changed{.boost = {true, 6, true}, .next_key = 78, .setups = 2, .zoom = {true, 4, false},
                              .hotkeys = {19, 0, 36}};
    EXPECT_EQ(loaded.keys_copy(), changed);

    // Switching the crosshair on is enough to bring the stored key into use.
    ASSERT_TRUE(change_settings(loaded, [](Config& c) { c.crosshair.enabled = true; }));
    EXPECT_EQ(loaded.keys_copy().crosshair_key, 72u);

    // A refused change leaves them as they were.
    ASSERT_FALSE(change_settings(loaded, [](Config& c) -> std::expected<void, std::string> {
        // Edited before refusing, so a pause key still at 19 shows that the keys follow accepted
        // settings, not the copy.
        c.hotkeys.pause = 0;
        return std::unexpected("no");
    }));
    EXPECT_EQ(loaded.keys_copy().hotkeys.pause, 19u);
}
