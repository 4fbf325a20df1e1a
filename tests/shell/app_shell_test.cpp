// The application shell: its start, the commands of the pages, events to the pages, the
// single instance and the ways it ends.
#include "shell/app_shell.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

#include "shell/shell_harness.hpp"

#ifndef _WIN32
#include <signal.h>
#endif

namespace {
struct AppShellTest : testing::Test, ShellHarness {
    // A later start knocks while the running one is held on its way out; then `let_end`
    // lets it end. Answers the later start's claim.
    std::expected<SingleInstance::Claim, std::string> start_later_then_end(std::promise<void>& let_end) {
        std::expected<SingleInstance::Claim, std::string> later = std::unexpected("not claimed");
        std::thread later_start([&] { later = SingleInstance::claim(instance_key(), StartRequest{{"test-app"}, "/later"}); });
        // Long enough for the later start to knock while the running one is still ending.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        let_end.set_value();
        EXPECT_EQ(exit_code(), 0);
        later_start.join();
        return later;
    }
};
}  // namespace

TEST_F(AppShellTest, SetupRunsOnceOnTheLoopBeforeAnyCommand) {
    int setups = 0;
    std::vector<std::string> order;
    description.setup = [&](AppShell& app) -> std::expected<void, std::string> {
        ++setups;
        order.push_back("setup");
        app.state().manage(std::make_shared<int>(42));
        return {};
    };
    description.invoke_handler = [&](AppShell& app, InvokeRequest& request) {
        order.push_back(request.command);
        auto core = app.state().require<int>("core", request.command);
        if (!core) std::move(request.responder).reject(core.error());
        else std::move(request.responder).resolve(**core);
        return true;
    };
    build();
    // Sent before the loop runs: it waits for the loop, and so for the setup hook.
    auto early = pages->send("state_get", nlohmann::json::object());
    run();
    ASSERT_EQ(early.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(early.get(), nlohmann::json(42));
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"setup", "state_get"}));
}

TEST_F(AppShellTest, CommandsRunOnTheLoopOneAtATimeInTheOrderTheyCame) {
    std::atomic<int> busy = 0, overlaps = 0;
    std::vector<int> seen;
    std::thread::id handler_thread;
    description.invoke_handler = [&](AppShell&, InvokeRequest& request) {
        overlaps += busy++ != 0;
        handler_thread = std::this_thread::get_id();
        seen.push_back(request.args.at("n").get<int>());
        std::move(request.responder).resolve(request.args.at("n"));
        --busy;
        return true;
    };
    run();
    std::vector<std::future<std::expected<nlohmann::ordered_json, std::string>>> answers;
    for (int n = 0; n < 50; ++n) answers.push_back(pages->send("set_enabled", {{"n", n}}));
    for (int n = 0; n < 50; ++n) {
        ASSERT_EQ(answers[n].wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(answers[n].get(), nlohmann::json(n));
    }
    on_loop([] {});
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(handler_thread, loop_thread);
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
}

TEST_F(AppShellTest, ACommandNobodyKnowsIsAnsweredNotFound) {
    std::vector<std::string> reached;
    description.invoke_handler = [&](AppShell&, InvokeRequest& request) {
        reached.push_back(request.command);
        return false;
    };
    run();
    const std::string names[] = {"Set_Enabled", "plugin:event|listen"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pages->call(name), std::unexpected("Command " + name + " not found"));
    }
    EXPECT_EQ(reached, std::vector<std::string>{"Set_Enabled"}) << "the shell's own names never reach the program";
}

TEST_F(AppShellTest, ACommandCanAnswerLaterFromTheTaskPool) {
    description.invoke_handler = [](AppShell& app, InvokeRequest& request) {
        app.tasks().spawn([responder = std::make_shared<InvokeResponder>(std::move(request.responder))] {
            std::move(*responder).resolve(nlohmann::json::array({"game.exe"}));
        });
        return true;
    };
    run();
    EXPECT_EQ(pages->call("installed_games"), nlohmann::json::array({"game.exe"}));
}

TEST_F(AppShellTest, EventsReachThePagesUnderNamesThePagesAccept) {
    run();
    struct Case {
        const char* name;
        bool sent;
    };
    const Case cases[] = {{"active", true},         {"config-changed", true}, {"a/b:c_d-9", true},
                          {"", false},              {"with space", false},    {"dot.ted", false},
                          {"ünicode", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell->emit(c.name, "{}").has_value(), c.sent);
    }
    EXPECT_EQ(pages->events(), (std::vector<std::pair<std::string, std::string>>{
                                   {"active", "{}"}, {"config-changed", "{}"}, {"a/b:c_d-9", "{}"}}));
}

TEST_F(AppShellTest, AnExitWithACodeFromAnyThreadEndsTheRunAndCleansUp) {
    description.setup = [](AppShell& app) -> std::expected<void, std::string> {
        auto tray = app.build_tray({.id = "main", .tooltip = "Test App"});
        if (!tray) return std::unexpected(tray.error());
        return {};
    };
    run();
    std::thread([&] { shell->request_exit(0); }).join();
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
    EXPECT_FALSE(trays->icons().at(0)->present());
    EXPECT_TRUE(pages->stopped);
    EXPECT_EQ(shell->get_window("main"), nullptr);
}

TEST_F(AppShellTest, ASetupThatFailsEndsTheRunThroughTheExitEventsWhatEverTheHookWants) {
    description.setup = [](AppShell&) -> std::expected<void, std::string> { return std::unexpected("no tray"); };
    on_run_event = [](AppShell&, RunEvent& event) {
        if (auto* requested = std::get_if<ExitRequested>(&event)) requested->prevent_exit();
    };
    run();
    EXPECT_EQ(exit_code(), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 1", "exit 1"}));
}

TEST_F(AppShellTest, ALaterStartHandsItsArgumentsToTheRunningOneAndIsToldToEnd) {
    std::vector<std::pair<std::vector<std::string>, std::string>> handed;
    std::thread::id hook_thread;
    description.single_instance = [&](AppShell&, std::vector<std::string> args, std::string working_folder) {
        hook_thread = std::this_thread::get_id();
        handed.emplace_back(std::move(args), std::move(working_folder));
    };
    int setups = 0;
    description.setup = [&](AppShell&) -> std::expected<void, std::string> {
        ++setups;
        return {};
    };
    claim_instance();
    run();

    auto second = SingleInstance::claim(instance_key(), StartRequest{{"test-app", "--tray"}, "/elsewhere"});
    ASSERT_TRUE(second) << second.error();
    EXPECT_TRUE(std::holds_alternative<HandedOver>(*second));

    on_loop([] {});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, (std::vector<std::string>{"test-app", "--tray"}));
    EXPECT_EQ(handed[0].second, "/elsewhere");
    EXPECT_EQ(hook_thread, loop_thread);
    EXPECT_EQ(setups, 1);
}

TEST_F(AppShellTest, ALaterStartWhileTheRunningOneEndsWaitsForItToEndAndThenRuns) {
    int handed = 0;
    description.single_instance = [&](AppShell&, std::vector<std::string>, std::string) { ++handed; };
    std::promise<void> ending, may_end;
    on_run_event = [&, may = may_end.get_future().share()](AppShell&, RunEvent& event) {
        if (!std::holds_alternative<Exit>(event)) return;
        ending.set_value();
        may.wait_for(std::chrono::seconds(10));
    };
    claim_instance();
    run();
    shell->request_exit(0);
    ending.get_future().wait();

    const auto later = start_later_then_end(may_end);
    ASSERT_TRUE(later) << later.error();
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<SingleInstance>>(*later)) << "the later start runs itself";
    EXPECT_EQ(handed, 0);
}

TEST_F(AppShellTest, ALaterStartWhileAnExitWaitsBehindABusyTaskWaitsForTheEndAndThenRuns) {
    int handed = 0;
    description.single_instance = [&](AppShell&, std::vector<std::string>, std::string) { ++handed; };
    claim_instance();
    run();
    std::promise<void> busy, may_go_on;
    ASSERT_TRUE(shell->post([&busy, go_on = may_go_on.get_future().share()] {
        busy.set_value();
        go_on.wait_for(std::chrono::seconds(10));
    }));
    busy.get_future().wait();
    shell->request_exit(0);  // queued behind the busy task, which is still running

    const auto later = start_later_then_end(may_go_on);
    ASSERT_TRUE(later) << later.error();
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<SingleInstance>>(*later))
        << "the later start is not taken by a loop that will drop it";
    EXPECT_EQ(handed, 0);
}

TEST_F(AppShellTest, KnowsItsStartAndItsContext) {
    start = {{"test-app", "--tray"}, "/here"};
    build();
    EXPECT_EQ(shell->args(), (std::vector<std::string>{"test-app", "--tray"}));
    EXPECT_EQ(shell->version(), "1.2.3");
    EXPECT_EQ(shell->context().product_name, "Test App");
}

#ifndef _WIN32
TEST_F(AppShellTest, SigtermIsAnExitRequestWithCodeZero) {
    exit_on_signals = true;
    description.setup = [](AppShell&) -> std::expected<void, std::string> {
        ::raise(SIGTERM);
        return {};
    };
    run();
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"exit requested 0", "exit 0"}));
}
#endif
