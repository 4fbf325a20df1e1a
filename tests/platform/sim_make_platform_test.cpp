// The Linux program's platform: the world it starts from and the screen file it keeps.
#ifndef _WIN32  // the Windows build makes the win32 platform
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include <fstream>
#include <mutex>

#include "platform/desktop_platform.hpp"
#include "platform/eventually.hpp"
#include "platform/platform.hpp"
#include "platform/posix/files.hpp"
#include "platform/process_environment.hpp"
#include "platform/registry.hpp"
#include "platform/registry_text.hpp"
#include "platform/registry_writer.hpp"
#include "platform/scoped_env.hpp"
#include "platform/sim/registry.hpp"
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
        env.set("BRIVEL_SIM_INPUT", std::nullopt);
        env.set("BRIVEL_SIM_REGISTRY", std::nullopt);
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
    const auto platform = make_platform(make_environment());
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

    const auto platform = make_platform(make_environment());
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
    const auto platform = make_platform(make_environment());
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
    const auto platform = make_platform(make_environment());
    ASSERT_FALSE(platform);
    EXPECT_EQ(platform.error(), "BRIVEL_SIM_WORLD " + bad + ": displays[0]: needs a \"device\"");

    // The registry is read later, when a command needs it, but its faults stop the start too.
    const std::string bad_registry = file("registry.json", R"({"registry": [{"root": "HKLM"}]})");
    env.set("BRIVEL_SIM_WORLD", bad_registry);
    EXPECT_EQ(make_platform(make_environment()).error(), "BRIVEL_SIM_WORLD " + bad_registry + ": registry[0]: needs a \"key\"");

    // So do those of the live desktop and of the elevated run, which are made later too.
    const std::string bad_desktop = file("desktop.json", R"({"windows": [{"pid": 1}]})");
    env.set("BRIVEL_SIM_WORLD", bad_desktop);
    EXPECT_EQ(make_platform(make_environment()).error(),
              "BRIVEL_SIM_WORLD " + bad_desktop + ": windows[0]: needs a \"handle\" other than 0");
    const std::string bad_run = file("run.json", R"({"elevatedRun": {"outcome": "maybe"}})");
    env.set("BRIVEL_SIM_WORLD", bad_run);
    EXPECT_TRUE(make_platform(make_environment()).error().starts_with("BRIVEL_SIM_WORLD " + bad_run + ": elevatedRun.outcome: needs"));

    env.set("BRIVEL_SIM_WORLD", (folder / "missing.json").string());
    EXPECT_EQ(make_platform(make_environment()).error(), "BRIVEL_SIM_WORLD: can't read " + (folder / "missing.json").string());
}
TEST_F(SimMakePlatformTest, EveryPartTakesItsMembersFromOneReadingOfTheWorldFile) {
    const std::string world = file("once.json", R"({
      "displays": [{"device": "\\\\.\\DISPLAY1"}],
      "registry": [{"root": "HKCU", "key": "Software\\Test", "name": "v", "type": "REG_DWORD", "value": 7}],
      "windows": [{"handle": 77, "pid": 1}], "foreground": 77
    })");
    env.set("BRIVEL_SIM_WORLD", world);
    ASSERT_TRUE(make_platform(make_environment()));
    // Gone or changed since the start, the file is not read again.
    PosixFiles().write_file(world, "not json");
    const auto registry = make_registry();
    ASSERT_TRUE(registry) << registry.error();
    EXPECT_EQ((*registry)->read_value(RegistryRoot::current_user, R"(Software\Test)", "v"), dword_value(7));
    const DesktopPlatform desktop = make_desktop_platform([](const std::string&) {});
    EXPECT_EQ(desktop.foreground->foreground_window(), 77u);
}

TEST_F(SimMakePlatformTest, TheRegistryFileShowsWhatTheProgramWrites) {
    const std::string shown = (folder / "registry.json").string();
    env.set("BRIVEL_SIM_WORLD", file("world.json", "{}"));
    env.set("BRIVEL_SIM_REGISTRY", shown);
    const auto registry = make_registry();
    ASSERT_TRUE(registry);
    EXPECT_EQ(PosixFiles().read_file(shown), R"({"registry":[]})");
    const auto key = make_registry_writer(*registry)->create_key(RegistryRoot::current_user, "Software\\Test");
    ASSERT_TRUE(key && (*key)->set_value("On", text_value("yes")));
    EXPECT_EQ(PosixFiles().read_file(shown),
              R"({"registry":[{"root":"HKCU","key":"Software\\Test","name":"On","type":"REG_SZ","value":"yes","view":"64"}]})");
}

TEST_F(SimMakePlatformTest, TheInputFileIsFollowedLineByLineAsItGrows) {
    const std::string input = (folder / "input.jsonl").string();
    env.set("BRIVEL_SIM_INPUT", input);
    std::mutex mutex;
    std::vector<std::string> logged;
    const DesktopPlatform desktop = make_desktop_platform([&](const std::string& line) {
        const std::lock_guard lock(mutex);
        logged.push_back(line);
    });
    const auto append = [&](const std::string& text) {
        std::ofstream(input, std::ios::app) << text << std::flush;
    };
    // The file may come after the program has started.
    append(R"({"foreground": 101})" "\n");
    ASSERT_TRUE(eventually([&] { return desktop.foreground->foreground_window() == 101u; }));
    append("{\"foreground\": 1");
    append("02, \"keysDown\": [66]}\nnot a line\n");
    ASSERT_TRUE(eventually([&] { return desktop.keyboard->is_down(66); }));
    EXPECT_EQ(desktop.foreground->foreground_window(), 102u);
    ASSERT_TRUE(eventually([&] {
        const std::lock_guard lock(mutex);
        return logged.size() == 1;
    }));
    EXPECT_TRUE(logged[0].starts_with("BRIVEL_SIM_INPUT " + input + " line 3: not JSON")) << logged[0];
}
#endif
