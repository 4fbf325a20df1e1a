#include <gtest/gtest.h>

#include "engine/settings_change.hpp"
#include "platform/sim/memory_files.hpp"
#include "settings/config_json.hpp"

namespace {

struct SettingsChange : ::testing::Test {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    ColorChannel channel = make_color_channel();
    CoreShared shared{"brivel-hueloft.exe", std::make_shared<SettingsFile>(files, "/data/config.json"),
                      std::make_shared<ColorSink>(std::move(channel.sender)), {}, {}};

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
    EXPECT_FALSE(files->read_file("/data/config.json"));
    EXPECT_EQ(messages_sent(), 0u);
}

TEST_F(SettingsChange, WithoutASettingsFileNothingIsSaved) {
    CoreShared unsaved{"", nullptr, shared.sink, {}, {}};
    EXPECT_TRUE(change_settings(unsaved, [](Config& c) { c.enabled = false; }));
    EXPECT_FALSE(unsaved.settings_copy().enabled);
}
