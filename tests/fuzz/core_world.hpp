// The program's shell and `Core` on a simulated machine, made once for a fuzz target's whole
// run: pages without HTTP, settings in memory, the colour channel's receiving end emptied
// after every input. Each input starts from settings the target gives, nothing in front.
#pragma once
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "core/core.hpp"
#include "engine/effective_look.hpp"
#include "fuzz_check.hpp"
#include "ipc/dispatch.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/memory_tray.hpp"
#include "platform/sim/registry.hpp"
#include "settings/config_json.hpp"
#include "shell/app_shell.hpp"
#include "shell/fake_browser.hpp"
#include "shell/fake_page_bridge.hpp"

class CoreWorld {
public:
    static CoreWorld& get() {
        // Never destroyed: its loop thread runs until the process ends.
        static CoreWorld* const world = new CoreWorld();
        return *world;
    }

    AppShell& app() { return *shell_; }
    Core& core() { return *core_; }

    // The settings given and nothing in front, as after a fresh start.
    void reset(Config config = default_config()) {
        core_->shared->config.with([&config](SettingsRecord& record) { record.replace(std::move(config)); });
        core_->shared->live.with([](LiveState& live) { live = LiveState{}; });
        (void)apply_effective_look(*core_->shared);
        drain();
    }

    // What the colour-apply thread was sent goes nowhere.
    void drain() {
        while (channel_.receiver.try_receive()) {
        }
        const std::lock_guard lock(pages_->mutex);
        pages_->emitted.clear();
    }

private:
    CoreWorld() {
        AppDescription description;
        description.invoke_handler = dispatch_command;
        AppContext context{
            .product_name = "Fuzz App",
            .version = "1.0.0",
            .identifier = "app.fuzz." + std::to_string(std::random_device{}()),
            .windows = {WindowDeclaration{.label = "main", .width = 1240, .height = 820, .visible = false}},
            .default_window_icon = std::nullopt,
        };
        ShellMachine machine{
            .tray_area = std::make_shared<MemoryTrayArea>(),
            .browser = std::make_shared<FakeBrowserLauncher>(std::make_shared<FakeBrowsers>()),
            .start_page_bridge = fake_page_bridge(pages_),
            .data_folder = (folder_.path() / "data").string(),
            .start = {{"fuzz-app"}, "/here"},
        };
        auto built = AppShell::build(std::move(description), std::move(context), std::move(machine));
        fuzz_check(built.has_value(), "the shell builds");
        shell_ = std::move(*built);
        loop_ = std::thread([this] { (void)shell_->run([](AppShell&, RunEvent&) {}); });
        auto started = std::make_shared<std::promise<void>>();
        auto setup_done = started->get_future();
        fuzz_check(shell_->post([started] { started->set_value(); }), "the shell's loop takes tasks");
        fuzz_check(setup_done.wait_for(std::chrono::seconds(10)) == std::future_status::ready, "the shell's loop runs");

        // The machine parts that commands read without Core: the world's, never the host's.
        const auto registry = std::make_shared<SimRegistry>();
        shell_->state().manage<Registry>(registry);
        shell_->state().manage<RegistryWriter>(registry);
        shell_->state().manage<Environment>(
            std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/data"}}, "/tmp"));

        auto shared = std::make_shared<CoreShared>();
        shared->own_exe = "brivel-hueloft.exe";
        shared->settings_file = std::make_shared<SettingsFile>(files_, "/data/Brivel Hueloft/config.json");
        shared->sink = sink_;
        core_ = std::make_shared<Core>();
        core_->shared = shared;
        core_->engine = std::make_shared<EngineLink>(EngineLink{std::make_shared<SharedEngineStatus>(), sink_});
        shell_->state().manage(core_);
        reset();
    }

    ScratchFolder folder_{"fuzz"};
    std::shared_ptr<FakePages> pages_ = std::make_shared<FakePages>();
    std::shared_ptr<MemoryFiles> files_ = std::make_shared<MemoryFiles>();
    ColorChannel channel_ = make_color_channel();
    std::shared_ptr<ColorSink> sink_ = std::make_shared<ColorSink>(std::move(channel_.sender));
    std::unique_ptr<AppShell> shell_;
    std::thread loop_;
    std::shared_ptr<Core> core_;
};
