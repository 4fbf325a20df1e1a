// The event loop: tasks in order from any thread, and the exit requests that end it.
#include "shell/event_loop.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {
std::string describe(const RunEvent& event) {
    if (const auto* requested = std::get_if<ExitRequested>(&event))
        return requested->code ? "exit requested " + std::to_string(*requested->code) : "exit requested";
    return "exit " + std::to_string(std::get<Exit>(event).code);
}

struct EventLoopTest : testing::Test {
    EventLoop loop;
    std::vector<std::string> seen;  // tasks and run events, as the loop's thread saw them

    EventLoop::RunEventHandler recorder(bool prevent = false) {
        return [this, prevent](RunEvent& event) {
            seen.push_back(describe(event));
            if (auto* requested = std::get_if<ExitRequested>(&event); requested && prevent) requested->prevent_exit();
        };
    }
};
}  // namespace

TEST_F(EventLoopTest, RunsTasksFromManyThreadsOneAtATimeInTheOrderEachPostedThem) {
    constexpr int threads = 4, per_thread = 300;
    std::map<int, std::vector<int>> order;
    int running = 0, overlaps = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < per_thread; ++i) {
                loop.post([&, t, i] {
                    overlaps += running++ != 0;
                    if (!loop.on_loop_thread()) ++overlaps;
                    order[t].push_back(i);
                    --running;
                });
            }
        });
    }
    for (auto& poster : posters) poster.join();
    loop.request_exit(0);
    EXPECT_EQ(loop.run({}, {}), 0);
    EXPECT_EQ(overlaps, 0);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(order[t].size(), static_cast<std::size_t>(per_thread));
        EXPECT_TRUE(std::is_sorted(order[t].begin(), order[t].end())) << "thread " << t;
    }
}

TEST_F(EventLoopTest, TheStartRunsBeforeWhatWasPostedEarlier) {
    loop.post([&] { seen.push_back("posted"); });
    loop.request_exit(0);
    loop.run([&] { seen.push_back("start"); }, {});
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "posted"}));
}

TEST_F(EventLoopTest, AnExitWithoutCodeCanBeRefusedAndOneWithACodeCannot) {
    loop.request_exit(std::nullopt);
    loop.post([&] {
        seen.push_back("still running");
        loop.request_exit(3);
    });
    EXPECT_EQ(loop.run({}, recorder(true)), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"exit requested", "still running", "exit requested 3", "exit 3"}));
}

TEST_F(EventLoopTest, AnExitWithoutCodeThatNobodyRefusesEndsWithZero) {
    loop.request_exit(std::nullopt);
    EXPECT_EQ(loop.run({}, recorder()), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"exit requested", "exit 0"}));
}

TEST_F(EventLoopTest, WhatComesAfterTheExitIsDroppedAndTheFirstCodeStands) {
    bool posted_during_exit = true, requested_during_exit = false;
    loop.post([&] { seen.push_back("before"); });
    loop.request_exit(7);
    EXPECT_FALSE(loop.post([&] { seen.push_back("after"); })) << "what would never run is refused";
    loop.request_exit(9);
    const int code = loop.run({}, [&](RunEvent& event) {
        seen.push_back(describe(event));
        if (std::holds_alternative<Exit>(event)) {
            posted_during_exit = loop.post([] {});
            requested_during_exit = loop.request_exit(1);
        }
    });
    EXPECT_EQ(code, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "exit requested 7", "exit 7"}));
    EXPECT_FALSE(posted_during_exit);
    EXPECT_TRUE(requested_during_exit) << "an exit already under way takes the request";
    EXPECT_FALSE(loop.post([] {}));
    EXPECT_FALSE(loop.request_exit(0));
}

TEST_F(EventLoopTest, KnowsItsOwnThread) {
    bool inside = false;
    loop.post([&] { inside = loop.on_loop_thread(); });
    loop.request_exit(0);
    std::thread([&] { loop.run({}, {}); }).join();
    EXPECT_TRUE(inside);
    EXPECT_FALSE(loop.on_loop_thread());
}
