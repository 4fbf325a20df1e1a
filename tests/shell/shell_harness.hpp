// An application shell on a test's machine: a tray in memory, a browser in memory, pages
// without HTTP and a data folder of its own. The loop runs on a thread of the harness, and
// the test reaches it through on_loop().
#pragma once
#include <gtest/gtest.h>

#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/eventually.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/sim/memory_tray.hpp"
#include "shell/app_shell.hpp"
#include "shell/fake_browser.hpp"
#include "shell/fake_page_bridge.hpp"

// What the run-event hook saw, as text: "exit requested", "exit requested 0", "exit 0".
inline std::string describe(const RunEvent& event) {
    if (const auto* requested = std::get_if<ExitRequested>(&event))
        return requested->code ? "exit requested " + std::to_string(*requested->code) : "exit requested";
    return "exit " + std::to_string(std::get<Exit>(event).code);
}

struct ShellHarness {
    ScratchFolder folder{"shell"};
    std::shared_ptr<MemoryTrayArea> trays = std::make_shared<MemoryTrayArea>();
    std::shared_ptr<FakeBrowsers> browsers = std::make_shared<FakeBrowsers>();
    std::shared_ptr<FakePages> pages = std::make_shared<FakePages>();
    AppContext context{
        .product_name = "Test App",
        .version = "1.2.3",
        .identifier = "app.test.shell" + std::to_string(std::random_device{}()),
        .windows = {WindowDeclaration{.label = "main", .width = 1240, .height = 820, .centered = true, .visible = false}},
        .default_window_icon = std::nullopt,
    };
    AppDescription description;
    // Pages without HTTP (`pages`) unless a test sets a bridge of its own.
    PageBridgeStarter page_bridge;
    StartRequest start{{"test-app"}, "/here"};
    bool exit_on_signals = false;
    // The program's usual answer: keep running when the last window closes.
    std::function<void(AppShell&, RunEvent&)> on_run_event = [](AppShell&, RunEvent& event) {
        if (auto* requested = std::get_if<ExitRequested>(&event); requested && !requested->code) requested->prevent_exit();
    };

    std::mutex mutex;
    std::vector<std::string> run_events;
    std::vector<std::string> told_user;  // what the shell told the user, in order
    std::unique_ptr<AppShell> shell;
    std::thread loop;
    std::thread::id loop_thread;
    std::promise<int> ended;

    ~ShellHarness() {
        if (loop.joinable()) {
            shell->request_exit(0);
            loop.join();
        }
    }

    // Claimed by claim_instance(), for the next machine().
    std::unique_ptr<SingleInstance> instance;

    ShellMachine machine() {
        return ShellMachine{
            .tray_area = trays,
            .browser = std::make_shared<FakeBrowserLauncher>(browsers),
            .start_page_bridge = page_bridge ? page_bridge : fake_page_bridge(pages),
            .data_folder = (folder.path() / "data").string(),
            .tell_user =
                [this](const std::string& text) {
                    const std::lock_guard lock(mutex);
                    told_user.push_back(text);
                },
            .start = start,
            .exit_on_signals = exit_on_signals,
            .instance = std::move(instance),
        };
    }

    InstanceKey instance_key() const { return {context.identifier, (folder.path() / "run").string()}; }
    // This start becomes the one instance: later starts of the same key hand over to it.
    void claim_instance() {
        auto claimed = SingleInstance::claim(instance_key(), start);
        ASSERT_TRUE(claimed) << claimed.error();
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<SingleInstance>>(*claimed));
        instance = std::move(std::get<std::unique_ptr<SingleInstance>>(*claimed));
    }

    void build() {
        auto built = AppShell::build(description, context, machine());
        ASSERT_TRUE(built) << built.error();
        shell = std::move(*built);
    }

    // Builds the shell and runs its loop until the setup hook has run.
    void run() {
        if (!shell) build();
        ASSERT_TRUE(shell);
        loop = std::thread([this] {
            ended.set_value(shell->run([this](AppShell& app, RunEvent& event) {
                {
                    const std::lock_guard lock(mutex);
                    run_events.push_back(describe(event));
                }
                if (on_run_event) on_run_event(app, event);
            }));
        });
        loop_thread = loop.get_id();
        // Waits for the setup hook. A setup that failed may have ended the loop already, and
        // a task dropped at the end breaks its promise: either way the wait is over.
        auto started = std::make_shared<std::promise<void>>();
        auto setup_done = started->get_future();
        if (shell->post([started] { started->set_value(); })) {
            ASSERT_EQ(setup_done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        }
    }

    // Runs `task` on the loop and waits until it has.
    void on_loop(std::function<void()> task) {
        auto done = std::make_shared<std::promise<void>>();
        auto finished = done->get_future();
        ASSERT_TRUE(shell->post([task = std::move(task), done] {
            task();
            done->set_value();
        }));
        ASSERT_EQ(finished.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    // Waits for the loop to end and answers its code.
    int exit_code() {
        auto code = ended.get_future();
        EXPECT_EQ(code.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        loop.join();
        return code.get();
    }

    std::vector<std::string> events() {
        const std::lock_guard lock(mutex);
        return run_events;
    }
    std::vector<std::string> notices() {
        const std::lock_guard lock(mutex);
        return told_user;
    }
    std::shared_ptr<Window> main_window() { return shell->get_window("main"); }
};
