// The Linux program's platform: the world it starts from and the screen file it keeps.
#ifndef _WIN32  // the Windows build makes the win32 platform
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/platform.hpp"
#include "platform/posix/files.hpp"
#include "platform/scoped_env.hpp"
#include "platform/sim/world.hpp"

namespace {
struct SimMakePlatformTest : testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brivel-platform-test-" + std::to_string(std::random_device{}()));
    ScopedEnv env;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        env.set("BRIVEL_SIM_WORLD", std::nullopt);
        env.set("BRIVEL_SIM_SCREEN", std::nullopt);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string file(const std::string& name, const std::string& content) {
        const auto path = (folder / name).string();
        EXPECT_TRUE(PosixFiles().write_file(path, content));
        return path;
    }
};
}  // namespace

TEST_F(SimMakePlatformTest, WithoutAWorldFileTheDesktopHasTwoDisplaysOneOnNvidia) {
    const auto platform = make_platform();
    ASSERT_TRUE(platform) << platform.error();
    EXPECT_EQ(platform->gamma_ramps->attached().size(), 2u);
    ASSERT_TRUE(platform->vibrance_driver->load());
    EXPECT_TRUE(platform->vibrance_driver->display_handle(0));
    EXPECT_FALSE(platform->vibrance_driver->display_handle(1));
    EXPECT_TRUE(platform->color_effect->initialize());
    EXPECT_TRUE(platform->clock && platform->files && platform->environment);
}

TEST_F(SimMakePlatformTest, StartsFromTheWorldFileAndKeepsTheScreenFile) {
    env.set("BRIVEL_SIM_WORLD", file("world.json", R"({"displays": [{"device": "\\\\.\\DISPLAY7"}]})"));
    const std::string screen = (folder / "screen.json").string();
    env.set("BRIVEL_SIM_SCREEN", screen);

    const auto platform = make_platform();
    ASSERT_TRUE(platform) << platform.error();
    EXPECT_EQ(platform->gamma_ramps->attached(), std::vector<DisplayDevice>{{R"(\\.\DISPLAY7)"}});
    ASSERT_TRUE(platform->gamma_ramps->write({R"(\\.\DISPLAY7)"}, gamma_ramp(1.5)));

    const auto text = platform->files->read_file(screen);
    ASSERT_TRUE(text);
    const auto shown = nlohmann::json::parse(*text);
    EXPECT_EQ(shown["displays"][0]["device"], R"(\\.\DISPLAY7)");
    EXPECT_EQ(shown["displays"][0]["ramp"].get<Ramp>(), gamma_ramp(1.5));
    EXPECT_FALSE(std::filesystem::exists(screen + ".tmp"));
}

TEST_F(SimMakePlatformTest, TheScreenFileIsWrittenOncePerChangeAfterItsLastCall) {
    env.set("BRIVEL_SIM_WORLD",
            file("world.json", R"({"displays": [{"device": "\\\\.\\DISPLAY1"}, {"device": "\\\\.\\DISPLAY2"}]})"));
    const std::string screen = (folder / "screen.json").string();
    env.set("BRIVEL_SIM_SCREEN", screen);
    const auto platform = make_platform();
    ASSERT_TRUE(platform) << platform.error();
    ASSERT_TRUE(platform->screen_changes);
    const auto ramp_shown = [&](int display) {
        return nlohmann::json::parse(*platform->files->read_file(screen))["displays"][display]["ramp"].get<Ramp>();
    };

    {
        const ScreenChange change(platform->screen_changes.get());
        ASSERT_TRUE(platform->gamma_ramps->write({R"(\\.\DISPLAY1)"}, gamma_ramp(1.5)));
        ASSERT_TRUE(platform->gamma_ramps->write({R"(\\.\DISPLAY2)"}, gamma_ramp(0.8)));
        EXPECT_EQ(ramp_shown(0), gamma_ramp()) << "the file still shows the screen before the change";
    }
    EXPECT_EQ(ramp_shown(0), gamma_ramp(1.5));
    EXPECT_EQ(ramp_shown(1), gamma_ramp(0.8));
}

TEST_F(SimMakePlatformTest, ABadWorldFileIsRefusedWithItsFault) {
    const std::string bad = file("bad.json", R"({"displays": [{"gamma": 2}]})");
    env.set("BRIVEL_SIM_WORLD", bad);
    const auto platform = make_platform();
    ASSERT_FALSE(platform);
    EXPECT_EQ(platform.error(), "BRIVEL_SIM_WORLD " + bad + ": displays[0]: needs a \"device\"");

    // The registry is read later, when a command needs it, but its faults stop the start too.
    const std::string bad_registry = file("registry.json", R"({"registry": [{"root": "HKLM"}]})");
    env.set("BRIVEL_SIM_WORLD", bad_registry);
    EXPECT_EQ(make_platform().error(), "BRIVEL_SIM_WORLD " + bad_registry + ": registry[0]: needs a \"key\"");

    env.set("BRIVEL_SIM_WORLD", (folder / "missing.json").string());
    EXPECT_EQ(make_platform().error(), "BRIVEL_SIM_WORLD: can't read " + (folder / "missing.json").string());
}
#endif
