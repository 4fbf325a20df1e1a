// Blocking work on threads of its own.
#include "shell/task_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

TEST(TaskPool, RunsTasksOffTheCallersThreadSeveralAtATime) {
    auto pool = TaskPool::start(2, std::size_t{2} << 20);
    ASSERT_TRUE(pool) << pool.error();
    // Each task waits for the other: only two workers at once get both done.
    std::promise<void> first_started, second_started;
    // Shared futures, made before any task is spawned, so that neither task touches a promise's
    // get_future() while the other sets it.
    auto first = first_started.get_future().share(), second = second_started.get_future().share();
    std::atomic<int> done = 0;
    std::thread::id caller = std::this_thread::get_id(), worker;
    // With a single worker this task would wait its ten seconds in vain and not count, and the
    // second would then find the first started: `done` would be 1, not 2.
    ASSERT_TRUE((*pool)->spawn([&] {
        worker = std::this_thread::get_id();
        first_started.set_value();
        if (second.wait_for(std::chrono::seconds(10)) == std::future_status::ready) ++done;
    }));
    ASSERT_TRUE((*pool)->spawn([&] {
        second_started.set_value();
        if (first.wait_for(std::chrono::seconds(10)) == std::future_status::ready) ++done;
    }));
    // Ending the pool waits for both tasks, which makes the plain `worker` readable here.
    pool->reset();
    EXPECT_EQ(done, 2);
    EXPECT_NE(worker, caller);
}

TEST(TaskPool, EndingFinishesWhatWasQueued) {
    auto pool = TaskPool::start(1, std::size_t{2} << 20);
    ASSERT_TRUE(pool) << pool.error();
    std::atomic<int> ran = 0;
    for (int i = 0; i < 50; ++i) ASSERT_TRUE((*pool)->spawn([&] { ++ran; }));
    pool->reset();
    EXPECT_EQ(ran, 50);
}
