#include "shell/event_loop.hpp"

bool EventLoop::post(Task task) {
    const std::lock_guard lock(mutex_);
    if (stage_ != Stage::running) return false;
    queue_.push_back(std::move(task));
    queued_.notify_one();
    return true;
}

bool EventLoop::request_exit(std::optional<int> code) {
    const std::lock_guard lock(mutex_);
    if (stage_ == Stage::ended) return false;
    if (stage_ == Stage::running) {
        queue_.push_back(ExitRequest{code});
        queued_.notify_one();
        // Nothing can refuse a request with a code, so a task posted behind it would only be
        // dropped: from here on post says so instead of taking it.
        if (code) stage_ = Stage::ending;
    }
    return true;
}

bool EventLoop::on_loop_thread() const {
    const std::lock_guard lock(mutex_);
    return loop_thread_ == std::this_thread::get_id();
}

bool EventLoop::wait_until_ended(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, bound, [&] { return stage_ == Stage::ended; });
}

EventLoop::Item EventLoop::next() {
    std::unique_lock lock(mutex_);
    queued_.wait(lock, [&] { return !queue_.empty(); });
    Item item = std::move(queue_.front());
    queue_.pop_front();
    return item;
}

int EventLoop::run(const Task& start, const RunEventHandler& on_run_event) {
    {
        const std::lock_guard lock(mutex_);
        loop_thread_ = std::this_thread::get_id();
    }
    if (start) start();
    for (;;) {
        Item item = next();
        if (auto* task = std::get_if<Task>(&item)) {
            if (*task) (*task)();
            continue;
        }
        const auto code = std::get<ExitRequest>(item).code;
        RunEvent requested = ExitRequested{code};
        if (on_run_event) on_run_event(requested);
        if (!code && std::get<ExitRequested>(requested).prevented) continue;
        const int exit_code = code.value_or(0);
        end_with(exit_code, on_run_event);
        return exit_code;
    }
}

void EventLoop::end_with(int code, const RunEventHandler& on_run_event) {
    std::deque<Item> dropped;
    {
        const std::lock_guard lock(mutex_);
        stage_ = Stage::ending;
        dropped.swap(queue_);
    }
    // Dropped tasks are destroyed outside the lock: what they hold may post on its way out.
    dropped.clear();
    RunEvent exit = Exit{code};
    if (on_run_event) on_run_event(exit);
    const std::lock_guard lock(mutex_);
    stage_ = Stage::ended;
    ended_.notify_all();
}
