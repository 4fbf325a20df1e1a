// The program's commands on a test's machine: a real shell whose pages call
// dispatch_command, a `Core` over settings in memory, and the colour channel's receiving end
// in the test's hands, so that what reached the screen can be read.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/core.hpp"
#include "engine/effective_look.hpp"
#include "ipc/dispatch.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/memory_files.hpp"
#include "platform/sim/registry.hpp"
#include "platform/system_platform.hpp"
#include "settings/config_json.hpp"
#include "shell/shell_harness.hpp"

inline constexpr const char* config_path = "/data/Brivel Hueloft/config.json";

struct CommandTest : ::testing::Test {
    ShellHarness harness;
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    ColorChannel channel = make_color_channel();
    std::shared_ptr<ColorSink> sink = std::make_shared<ColorSink>(std::move(channel.sender));
    std::shared_ptr<SharedEngineStatus> status = std::make_shared<SharedEngineStatus>();
    std::shared_ptr<SimRegistry> registry = std::make_shared<SimRegistry>();
    std::shared_ptr<Environment> environment = std::make_shared<FixedEnvironment>(
        std::map<std::string, std::string>{{"APPDATA", "/data"}}, "/tmp", own_exe_path);
    // The machine the system services' commands see; a test adds the parts it needs.
    std::shared_ptr<SystemPlatform> system = std::make_shared<SystemPlatform>(
        SystemPlatform{.registry = registry, .registry_writer = registry, .environment = environment});
    std::shared_ptr<Core> core;

    void SetUp() override {
        harness.description.invoke_handler = dispatch_command;
        harness.run();
        // The machine parts the commands read without Core: the test's, never the host's.
        harness.shell->state().manage(system);
        harness.shell->state().manage(environment);
    }

    // As start-up makes it: the settings as loaded, one evaluation (no event), then registered.
    void start_core(Config config = default_config()) {
        // Built in place: the records behind locks cannot be moved.
        auto shared = std::make_shared<CoreShared>();
        shared->own_exe = own_exe;
        shared->settings_file = std::make_shared<SettingsFile>(files, config_path);
        shared->sink = sink;
        shared->config.with([&config](SettingsRecord& record) { record.replace(std::move(config)); });
        (void)apply_effective_look(*shared);
        core = std::make_shared<Core>();
        core->shared = shared;
        core->engine = std::make_shared<EngineLink>(EngineLink{status, sink});
        harness.shell->state().manage(core);
        drain_screen();
    }

    std::expected<nlohmann::ordered_json, std::string> call(const std::string& command,
                                                    nlohmann::json args = nlohmann::json::object()) {
        return harness.pages->call(command, std::move(args));
    }

    // What the colour-apply thread was sent since the last look.
    std::vector<ColorMsg> drain_screen() {
        std::vector<ColorMsg> sent;
        while (auto message = channel.receiver.try_receive()) sent.push_back(std::move(*message));
        return sent;
    }
    std::vector<color_msg::Apply> looks_sent() {
        std::vector<color_msg::Apply> looks;
        for (auto& message : drain_screen())
            if (auto* apply = std::get_if<color_msg::Apply>(&message)) looks.push_back(*apply);
        return looks;
    }

    std::vector<std::pair<std::string, std::string>> events() { return harness.pages->events(); }
    std::vector<std::string> event_names() {
        std::vector<std::string> names;
        for (const auto& [name, payload] : events()) names.push_back(name);
        return names;
    }

    Config settings() { return core->shared->settings_copy(); }
    std::optional<std::string> saved_file() { return files->read_file(config_path); }
    LiveState live() { return core->shared->live.copy(); }
    // The program's own window comes to the front, as the foreground watcher would see it.
    void own_window_in_front() {
        core->shared->live.with([](LiveState& live) { live.foreground = own_exe; });
        (void)apply_effective_look(*core->shared);
        drain_screen();
    }

    static constexpr const char* own_exe_path = R"(C:\Program Files\Brivel Hueloft\brivel-hueloft.exe)";
    static constexpr const char* own_exe = "brivel-hueloft.exe";
};

// The answer of a settings command read back as the record.
inline Config answered_config(const std::expected<nlohmann::ordered_json, std::string>& answer) {
    EXPECT_TRUE(answer) << answer.error();
    if (!answer) return {};
    auto config = read_record(*answer, record_shape(std::type_identity<Config>{}));
    EXPECT_TRUE(config) << config.error();
    // The settings JSON goes to the page as compact text in declared order.
    if (config) {
        EXPECT_EQ(answer->dump(), to_compact_json(*config));
    }
    return config.value_or(Config{});
}

// A look given as a JSON object, for arguments.
inline nlohmann::json look_json(const Look& look) { return write_look_json(look); }
