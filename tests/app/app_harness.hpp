// The whole program on a test's machine: the real start-up, tray, windows and exit, on a
// simulated screen and desktop, a disk in memory, and the shell's test parts (a tray and a
// browser in memory, pages without HTTP).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/build_app_context.hpp"
#include "app/exit.hpp"
#include "app/run_app.hpp"
#include "core/core.hpp"
#include "platform/sim/color_effect.hpp"
#include "platform/sim/desktop_platform.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/gamma_ramps.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/vibrance_driver.hpp"
#include "settings/config_json.hpp"
#include "settings/log.hpp"
#include "shell/shell_harness.hpp"

#ifdef _WIN32
#include "platform/win32/clock.hpp"
using RealClock = Win32Clock;
#else
#include "platform/posix/clock.hpp"
using RealClock = PosixClock;
#endif

// The disk in memory, counting the saves of config.json (each ends in one rename over it).
class SavedFiles : public MemoryFiles {
public:
    static constexpr const char* config_path = "/appdata/Brivel Hueloft/config.json";

    int config_saves() const { return config_saves_; }
    bool rename_replace(const std::string& from, const std::string& to) override {
        const bool renamed = MemoryFiles::rename_replace(from, to);
        if (renamed && to == config_path) ++config_saves_;
        return renamed;
    }

private:
    std::atomic<int> config_saves_ = 0;
};

// The magnifier, which can be told to stop answering: the colour-apply thread then hangs
// in its restore, as it would in a driver that never returns.
class HangingColorEffect : public ColorEffect {
public:
    explicit HangingColorEffect(std::shared_ptr<ColorEffect> inner) : inner_(std::move(inner)) {}

    void hang() {
        const std::lock_guard lock(mutex_);
        hung_ = true;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            hung_ = false;
        }
        released_.notify_all();
    }

    std::expected<void, WinError> initialize() override { return inner_->initialize(); }
    std::expected<void, WinError> set_effect(const std::array<float, 25>& matrix) override {
        wait_while_hung();
        return inner_->set_effect(matrix);
    }
    std::expected<void, WinError> set_transform(float level, int32_t x, int32_t y) override {
        return inner_->set_transform(level, x, y);
    }
    void uninitialize() override { inner_->uninitialize(); }
    ScreenSize primary_screen_size() override { return inner_->primary_screen_size(); }

private:
    void wait_while_hung() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return !hung_; });
    }

    std::shared_ptr<ColorEffect> inner_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool hung_ = false;
};

// Two displays, the second with a calibration of its own, and one NVIDIA display.
inline SimMachine test_desk() {
    SimMachine machine;
    machine.displays = {{"\\\\.\\DISPLAY1", gamma_ramp()}, {"\\\\.\\DISPLAY2", gamma_ramp(1.1)}};
    SimNvidia nvidia;
    SimNvDisplay screen;
    screen.name = "\\\\.\\DISPLAY2";
    screen.level = 10;
    nvidia.displays = {screen};
    machine.nvidia = nvidia;
    return machine;
}

inline std::shared_ptr<FixedEnvironment> test_environment() {
    return std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/appdata"}}, "/tmp",
                                              R"(C:\Program Files\Brivel Hueloft\brivel-hueloft.exe)");
}

// The log's messages, without their time stamps.
inline std::vector<std::string> log_lines(Files& files) {
    std::vector<std::string> lines;
    std::istringstream in(files.read_file("/appdata/Brivel Hueloft/logs/brivel-hueloft.log").value_or(""));
    // Each line is "YYYY-MM-DD HH:MM:SS message": the message starts at byte 20.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(20));
    return lines;
}

struct AppHarness : ShellHarness {
    std::shared_ptr<SavedFiles> files = std::make_shared<SavedFiles>();
    std::shared_ptr<FixedEnvironment> environment = test_environment();
    std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    std::shared_ptr<SimWorld> world = std::make_shared<SimWorld>(test_desk(), CallRecord::kept);
    std::shared_ptr<HangingColorEffect> effect =
        std::make_shared<HangingColorEffect>(std::make_shared<SimColorEffect>(world));
    // Nothing in front and no keys held: the watcher threads find nothing to change.
    std::shared_ptr<LiveDesktop> desktop = std::make_shared<LiveDesktop>();
    // What the exit's bounded wait runs on.
    std::shared_ptr<Clock> exit_clock = clock;
    InvokeHandler invoke_handler;
    const SimScreen screen_at_start = world->screen();

    std::thread desktop_held;
    std::mutex hold_mutex;
    std::condition_variable hold_changed;
    bool desktop_released = false;

    AppHarness() {
        install_log(files, environment, clock);
        const std::string identifier = context.identifier;
        context = generate_app_context();
        context.identifier = identifier;  // tests running side by side must not meet
        start = StartRequest{{"/opt/brivel/brivel-hueloft"}, "/home/user"};
        on_run_event = [this](AppShell& app, RunEvent& event) { ::on_run_event(app, event, *exit_clock); };
    }

    // The worker threads are never joined and keep the shell they talk to, so it must
    // outlive the test: it is kept, ended, for the rest of the test program.
    ~AppHarness() {
        if (loop.joinable()) {
            shell->request_exit(0);
            loop.join();
        }
        effect->release();
        if (desktop_held.joinable()) {
            {
                const std::lock_guard lock(hold_mutex);
                desktop_released = true;
            }
            hold_changed.notify_all();
            desktop_held.join();
        }
        static auto* kept = new std::vector<std::unique_ptr<AppShell>>;
        if (shell) kept->push_back(std::move(shell));
    }

    // Holds the simulated desktop still from before start-up on: the watcher and hotkey
    // threads wait for it before their first look, so that only what the test does changes
    // the screen or announces anything.
    void hold_desktop() {
        std::promise<void> held;
        desktop_held = std::thread([&] {
            desktop->with([&](LiveDesktopState&) {
                held.set_value();
                std::unique_lock lock(hold_mutex);
                hold_changed.wait(lock, [this] { return desktop_released; });
            });
        });
        held.get_future().wait();
    }

    Platform platform() const {
        return Platform{
            .gamma_ramps = std::make_shared<SimGammaRamps>(world),
            .color_effect = effect,
            .vibrance_driver = std::make_shared<SimVibranceDriver>(world),
            .clock = clock,
            .files = files,
            .environment = environment,
        };
    }

    void write_config(const Config& config) {
        files->create_dirs("/appdata/Brivel Hueloft");
        files->write_file(SavedFiles::config_path, config_to_pretty_json(config));
    }

    // The program as the shell builds it, started: setup_app has run when this returns.
    void start_app() {
        description = app_description(platform(), sim_desktop_platform(desktop), SystemPlatform{}, invoke_handler);
        run();
    }

    std::shared_ptr<Core> core() { return shell->state().try_get<Core>(); }
    std::shared_ptr<MemoryTrayIcon> tray_icon() {
        const auto icons = trays->icons();
        return icons.empty() ? nullptr : icons.back();
    }
    std::optional<std::string> config_file() { return files->read_file(SavedFiles::config_path); }

    std::vector<std::string> log_lines() const { return ::log_lines(*files); }
    std::size_t log_count(const std::string& line) const { return std::ranges::count(log_lines(), line); }

    template <class Event> std::vector<Event> screen_calls() const {
        std::vector<Event> out;
        for (const auto& event : world->events())
            if (const auto* e = std::get_if<Event>(&event)) out.push_back(*e);
        return out;
    }
    // Whether the colour-apply thread has put something on the screen yet.
    bool applied() const { return !screen_calls<EffectWrite>().empty(); }
};

inline constexpr const char* restored_line = "exit: colors and vibrance restored";
