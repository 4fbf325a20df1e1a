#include "shell/task_pool.hpp"

std::expected<std::unique_ptr<TaskPool>, std::string> TaskPool::start(std::size_t workers, std::size_t stack_bytes) {
    std::unique_ptr<TaskPool> pool(new TaskPool());
    for (std::size_t i = 0; i < workers; ++i) {
        auto worker = spawn_thread("tasks-" + std::to_string(i + 1), stack_bytes, [raw = pool.get()] { raw->work(); });
        if (!worker) return std::unexpected("The task pool could not start: " + worker.error());
        pool->workers_.push_back(std::move(*worker));
    }
    return pool;
}

TaskPool::~TaskPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    queued_.notify_all();
    for (auto& worker : workers_) worker.join();
}

bool TaskPool::spawn(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        if (ending_) return false;
        queue_.push_back(std::move(task));
    }
    queued_.notify_one();
    return true;
}

void TaskPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return ending_ || !queue_.empty(); });
            if (queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
}
