// The program's one event loop. Tasks posted from any thread run on the loop's thread one
// at a time, in the order they were posted; exit requests travel the same queue, so
// whatever was posted before an exit request still runs.
#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

// The loop is asked to end. A request without a code is the shell's own (its last window
// has closed); only such a request can be refused.
struct ExitRequested {
    std::optional<int> code;
    bool prevented = false;
    // Keeps the loop running; ignored for a request that carries a code.
    void prevent_exit() { prevented = true; }
};

// The loop ends with this code once the handler returns: the last event it reports.
struct Exit {
    int code = 0;
};

using RunEvent = std::variant<ExitRequested, Exit>;

class EventLoop {
public:
    using Task = std::function<void()>;
    using RunEventHandler = std::function<void(RunEvent&)>;

    // From any thread. False once the loop has decided to end (an exit request with a code
    // is queued, or the loop is ending): the task is dropped.
    bool post(Task task);
    // From any thread; none is the shell's own request. True while the loop takes requests,
    // and also while it is already ending (the first accepted code stands); false once it
    // has ended.
    bool request_exit(std::optional<int> code);
    bool on_loop_thread() const;
    // From another thread: waits until the loop has ended (the handler has seen the Exit
    // event) or `bound` has passed; true when it has ended.
    bool wait_until_ended(std::chrono::milliseconds bound);

    // Runs `start`, then every task and exit request in order, until an exit request goes
    // through: the handler sees the request, then the Exit event, and the code is returned.
    // Tasks still queued then are dropped. Called once, on the thread that becomes the loop's.
    int run(const Task& start, const RunEventHandler& on_run_event);

private:
    struct ExitRequest {
        std::optional<int> code;
    };
    using Item = std::variant<Task, ExitRequest>;
    enum class Stage { running, ending, ended };

    Item next();
    void end_with(int code, const RunEventHandler& on_run_event);

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable ended_;
    std::deque<Item> queue_;
    Stage stage_ = Stage::running;
    std::thread::id loop_thread_;
};
