// A few worker threads for blocking work that must not hold up the event loop (a scan of
// the disk, say); the work answers from there when it is done.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/spawn_thread.hpp"

class TaskPool {
public:
    static std::expected<std::unique_ptr<TaskPool>, std::string> start(std::size_t workers, std::size_t stack_bytes);
    // Runs what is queued still, then ends the workers.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // From any thread; the task runs on some worker, tasks possibly at the same time. False
    // once the pool is ending.
    bool spawn(std::function<void()> task);

private:
    TaskPool() = default;
    void work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> queue_;
    bool ending_ = false;
    std::vector<SpawnedThread> workers_;
};
