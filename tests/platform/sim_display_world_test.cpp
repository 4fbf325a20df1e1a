// The displays' modes and monitors in the world file, and what the screen file shows of
// them as the program changes them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/utf16.hpp"
#include "platform/sim/display_config.hpp"
#include "platform/sim/display_devices.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/screen_file.hpp"
#include "platform/sim/world/world_file.hpp"
#include "platform/world_text.hpp"

TEST(DisplayWorldFile, ReadsModesMonitorsAndRefusals) {
    const auto machine = read_world_text(R"({"displays": [
      {"device": "\\\\.\\DISPLAY1", "description": "Adapter", "primary": true,
       "modes": [{"width": 1920, "height": 1080, "hz": 60}, {"width": 1920, "height": 1080, "bits": 16, "hz": 60}],
       "mode": {"width": 1920, "height": 1080, "hz": 60}, "stretch": true,
       "monitors": [{"name": "Screen", "hdr": {"supported": true, "enabled": true}, "hdrSwitch": 87},
                    {"name": "Copy", "hdr": null, "newerQueries": false, "colorSwitch": 50}],
       "refuse": [{"width": 1280, "test": -2}, {"change": 1}]},
      {"device": "\\\\.\\DISPLAY2", "attached": false, "currentReadable": false, "monitors": []}
    ]})", read_world_file);
    ASSERT_TRUE(machine) << machine.error();
    const SimDisplayModes& first = machine->displays[0].modes;
    EXPECT_EQ(first.description, "Adapter");
    EXPECT_TRUE(first.primary);
    EXPECT_TRUE(first.attached);
    EXPECT_EQ(first.modes, (std::vector<SimMode>{{1920, 1080, 32, 60}, {1920, 1080, 16, 60}}));
    EXPECT_EQ(first.current, (SimMode{1920, 1080, 32, 60}));
    EXPECT_TRUE(first.stretch);
    ASSERT_EQ(first.monitors.size(), 2u);
    EXPECT_EQ(first.monitors[0].friendly_name, "Screen");
    EXPECT_EQ(first.monitors[0].hdr, (SimHdr{true, true, false}));
    EXPECT_EQ(first.monitors[0].hdr_switch, 87);
    EXPECT_EQ(first.monitors[1].hdr, std::nullopt);
    EXPECT_FALSE(first.monitors[1].newer_queries);
    EXPECT_EQ(first.monitors[1].color_switch, 50);
    ASSERT_EQ(first.refusals.size(), 2u);
    EXPECT_EQ(first.refusals[0].width, 1280u);
    EXPECT_EQ(first.refusals[0].height, std::nullopt);
    EXPECT_EQ(first.refusals[0].test, -2);
    EXPECT_EQ(first.refusals[1].change, 1);

    const SimDisplayModes& second = machine->displays[1].modes;
    EXPECT_FALSE(second.attached);
    EXPECT_FALSE(second.current_readable);
    EXPECT_TRUE(second.monitors.empty());
    // Left out: one monitor without a name or HDR, and the first mode (here none) in use.
    const auto plain = read_world_text(R"({"displays": [{"device": "A"}]})", read_world_file);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->displays[0].modes.monitors.size(), 1u);
    EXPECT_EQ(starting_mode(plain->displays[0].modes), (SimMode{1920, 1080, 32, 60}));
}

TEST(DisplayWorldFile, NamesTheFirstFaultInTheDisplaysModes) {
    struct Case {
        const char* display;
        const char* fault;
    };
    const Case cases[] = {
        {R"("modes": {})", "displays[0].modes: needs an array"},
        {R"("modes": [{"width": 1920, "height": 1080}])", "displays[0].modes[0]: needs a \"hz\""},
        {R"("modes": [{"width": -1, "height": 1080, "hz": 60}])",
         "displays[0].modes[0].width: needs a whole number from 0 to 4294967295"},
        {R"("mode": {"width": 1, "height": 1, "hz": 1, "depth": 32})", "displays[0].mode: has no member \"depth\""},
        {R"("primary": "yes")", "displays[0].primary: needs true or false"},
        {R"("monitors": [{"hdr": {"on": true}}])", "displays[0].monitors[0].hdr: has no member \"on\""},
        {R"("monitors": [{"name": 7}])", "displays[0].monitors[0].name: needs a string"},
        {R"("refuse": [{"width": 1280}])", "displays[0].refuse[0]: needs either \"test\" or \"change\""},
        {R"("refuse": [{"test": 2147483648}])",
         "displays[0].refuse[0].test: needs a whole number from -2147483648 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        const auto machine = read_world_text(std::string(R"({"displays": [{"device": "A", )") + c.display + "}]}", read_world_file);
        ASSERT_FALSE(machine);
        EXPECT_EQ(machine.error(), c.fault);
    }
}

TEST(DisplayScreenFile, ShowsEachDisplaysModeStretchHdrAndWhetherItIsStored) {
    const auto machine = read_world_text(R"({"displays": [
      {"device": "\\\\.\\DISPLAY1", "modes": [{"width": 2560, "height": 1440, "hz": 165},
                                             {"width": 1920, "height": 1080, "hz": 60}],
       "monitors": [{"name": "Screen", "hdr": {"supported": true}}]},
      {"device": "\\\\.\\DISPLAY2"}
    ]})", read_world_file);
    ASSERT_TRUE(machine) << machine.error();
    auto world = std::make_shared<SimWorld>(*machine);
    auto files = std::make_shared<MemoryFiles>();
    world->watch([screen = ScreenFile(files, "/screen.json")](const SimScreen& s) { screen.write(s); });
    const auto entry = [&](std::size_t display) {
        auto shown = nlohmann::json::parse(files->read_file("/screen.json").value())["displays"][display];
        shown.erase("ramp");
        return shown;
    };
    EXPECT_EQ(entry(0), nlohmann::json::parse(R"({"device": "\\\\.\\DISPLAY1",
      "mode": {"width": 2560, "height": 1440, "bits": 32, "hz": 165}, "stretch": false, "hdr": false, "stored": true})"));
    EXPECT_EQ(entry(1)["hdr"], nullptr);

    SimDisplayDevices devices(world);
    DevMode mode = blank_devmode();
    put_u32(mode, devmode::fields, devmode::dm_pels_width | devmode::dm_pels_height | devmode::dm_display_frequency |
                                       devmode::dm_display_fixed_output);
    put_u32(mode, devmode::pels_width, 1920);
    put_u32(mode, devmode::pels_height, 1080);
    put_u32(mode, devmode::display_frequency, 60);
    put_u32(mode, devmode::display_fixed_output, devmode::dmdfo_stretch);
    const auto device = to_wide_nul(R"(\\.\DISPLAY1)");
    ASSERT_EQ(devices.change(device, mode, cds_test), 0);
    EXPECT_EQ(entry(0)["mode"]["width"], 2560) << "a test changes nothing";
    ASSERT_EQ(devices.change(device, mode, 0), 0);
    EXPECT_EQ(entry(0)["mode"], nlohmann::json::parse(R"({"width": 1920, "height": 1080, "bits": 32, "hz": 60})"));
    EXPECT_EQ(entry(0)["stretch"], true);
    EXPECT_EQ(entry(0)["stored"], false);
    ASSERT_EQ(devices.change(device, mode, cds_update_registry), 0);
    EXPECT_EQ(entry(0)["stored"], true);

    SimDisplayConfig config(world);
    std::vector<uint8_t> on(24, 0);
    for (auto [at, value] : {std::pair{device_info::type, device_info::set_hdr_state}, std::pair{device_info::size, 24u},
                             std::pair{device_info::adapter_low, 0xD15Cu},
                             std::pair{device_info::id, sim_target_id(0, 0)}, std::pair{device_info::value, 1u}})
        put_u32(on, at, value);
    ASSERT_EQ(config.set_device_info(on), 0);
    EXPECT_EQ(entry(0)["hdr"], true);
}
