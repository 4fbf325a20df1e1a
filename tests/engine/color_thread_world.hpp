// A simulated machine for the colour-apply thread: displays, magnifier and NVIDIA driver as
// the test scripts them, a manual clock, the status record, and the log on a memory disk.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/color_thread.hpp"
#include "platform/sim/color_effect.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/screen_changes.hpp"
#include "platform/sim/vibrance_driver.hpp"
#include "settings/log.hpp"

// Two displays, the second with its own calibration, and one NVIDIA display of range 0..63.
inline SimMachine two_display_desk() {
    SimMachine machine;
    machine.displays = {{"\\\\.\\DISPLAY1", gamma_ramp()}, {"\\\\.\\DISPLAY2", gamma_ramp(1.1)}};
    SimNvidia nvidia;
    SimNvDisplay screen;
    screen.name = "Main";
    screen.level = 10;
    nvidia.displays = {screen};
    machine.nvidia = nvidia;
    return machine;
}

struct ColorWorld : testing::Test {
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<SharedEngineStatus> status = std::make_shared<SharedEngineStatus>();
    std::shared_ptr<SimWorld> world;
    Platform platform;

    void SetUp() override {
        install_log(files, std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/appdata"}}, "/tmp"),
                    clock);
        build(two_display_desk());
    }
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    // Replaces the machine; a test that needs another one calls this before it starts the thread.
    void build(SimMachine machine) {
        world = std::make_shared<SimWorld>(std::move(machine), CallRecord::kept);
        platform = Platform{
            .gamma_ramps = std::make_shared<SimGammaRamps>(world),
            .color_effect = std::make_shared<SimColorEffect>(world),
            .vibrance_driver = std::make_shared<SimVibranceDriver>(world),
            .clock = clock,
            .screen_changes = std::make_shared<SimScreenChanges>(world),
        };
    }
    void change(auto&& script) { world->with(script); }

    template <class Event>
    std::vector<Event> events() const {
        std::vector<Event> out;
        for (const auto& event : world->events())
            if (const auto* e = std::get_if<Event>(&event)) out.push_back(*e);
        return out;
    }
    std::size_t event_count() const { return world->events().size(); }

    std::vector<std::string> log_lines() const {
        std::vector<std::string> lines;
        std::istringstream in(files->read_file("/appdata/Brivel Hueloft/logs/brivel-hueloft.log").value_or(""));
        // Each line is "YYYY-MM-DD HH:MM:SS message": the message starts at byte 20.
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(20));
        return lines;
    }
};
