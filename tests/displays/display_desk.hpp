// Simulated displays with modes and monitors for the display services, and the log they
// write to, in memory.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/display_config.hpp"
#include "platform/sim/display_devices.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/memory_files.hpp"
#include "settings/log.hpp"

// Builds simulated displays and gives the display tests a fixture around them. SetUp installs a
// log that writes to memory, but the displays exist only after a test calls make_world. The device
// and configuration services share one SimWorld, so a change made through one is visible to the
// other and to shown() and calls(). mode_at takes the rate before the depth, while SimMode holds
// them the other way round.
inline SimMode mode_at(uint32_t width, uint32_t height, uint32_t hz, uint32_t bits = 32) {
    return {width, height, bits, hz};
}

inline SimDisplay display_of(std::string device, SimDisplayModes modes) {
    SimDisplay display;
    display.device = std::move(device);
    display.modes = std::move(modes);
    return display;
}

inline const std::string display1 = R"(\\.\DISPLAY1)";
inline const std::string display2 = R"(\\.\DISPLAY2)";

// 1920 × 1080 at 144 Hz, offering 144, 120 and 60 Hz and 1280 × 1024 at 60 Hz.
inline SimDisplayModes gaming_panel() {
    SimDisplayModes modes;
    modes.description = "Panel adapter";
    modes.modes = {mode_at(1280, 1024, 60), mode_at(1920, 1080, 60), mode_at(1920, 1080, 120),
                   mode_at(1920, 1080, 144)};
    // The current mode is also in the list above; tests that go back to it rely on the simulated
    // driver accepting it.
    modes.current = mode_at(1920, 1080, 144);
    modes.monitors = {SimDisplayMonitor{.friendly_name = "Panel"}};
    return modes;
}

struct DisplayDesk : ::testing::Test {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    // Null, like the two services below, until make_world has run.
    std::shared_ptr<SimWorld> world;
    std::shared_ptr<SimDisplayDevices> devices;
    std::shared_ptr<SimDisplayConfig> config;

    void SetUp() override {
        // The APPDATA value decides where the log goes, and log_lines reads below that same
        // folder; change them together.
        install_log(files,
                    std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/appdata"}}, "/tmp"),
                    std::make_shared<ManualClock>());
    }
    // Takes the log away again, so that nothing logged after the test lands in its files.
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    // May be called repeatedly: each call replaces the world and both services, so tests with a
    // table start each row with fresh displays and no recorded calls.
    void make_world(std::vector<SimDisplay> displays) {
        SimMachine machine;
        machine.displays = std::move(displays);
        world = std::make_shared<SimWorld>(std::move(machine), CallRecord::kept);
        devices = std::make_shared<SimDisplayDevices>(world);
        config = std::make_shared<SimDisplayConfig>(world);
    }

    // The index follows the order in which the displays were handed to make_world.
    SimModeShown shown(std::size_t display) const { return world->screen().displays[display].shown; }

    // Picks one type of event out of the record in the order they happened, so back() is the
    // latest.
    template <class Event> std::vector<Event> calls() const {
        std::vector<Event> out;
        for (const auto& event : world->events())
            if (const auto* e = std::get_if<Event>(&event)) out.push_back(*e);
        return out;
    }

    // The log's messages, without their time stamps.
    std::vector<std::string> log_lines() const {
        std::vector<std::string> lines;
        std::istringstream in(files->read_file("/appdata/Brivel Hueloft/logs/brivel-hueloft.log").value_or(""));
        // A stamp such as "2026-03-07 09:05:01" has 19 characters and a space follows, hence 20. A
        // line shorter than that would make substr throw.
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(20));
        return lines;
    }
};
