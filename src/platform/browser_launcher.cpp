// The life cycle of a browser window, the same on every platform: the browser's process is
// watched by a thread of its own until it ends; ending it asks first and, after a few
// seconds, ends it outright. Its id counts as the program's own from its start until it has
// ended, and goes back to the system only after that.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/browser_process.hpp"
#include "platform/browser_window.hpp"
#include "platform/spawn_thread.hpp"

namespace {
// How long a browser asked to end may take before it is ended outright.
constexpr auto end_patience = std::chrono::seconds(3);
// A browser that ends within this long of its start never served as a window.
constexpr auto start_time = std::chrono::seconds(2);

class ProcessBrowserWindow : public BrowserWindow {
public:
    ProcessBrowserWindow(std::unique_ptr<BrowserProcess> process, std::shared_ptr<OwnProcesses> own,
                         std::function<void(BrowserEnd)> on_ended)
        : process_(std::move(process)),
          own_(std::move(own)),
          started_(std::chrono::steady_clock::now()),
          on_ended_(std::move(on_ended)) {
        own_->add(process_->id());
    }

    std::expected<void, std::string> watch() {
        auto thread = spawn_thread("browser-watch", helper_thread_stack, [this] { wait_for_end(); });
        if (!thread) {
            // Unwatched, the browser would be nobody's to release: it goes at once.
            {
                const std::lock_guard lock(mutex_);
                ended_ = true;
            }
            process_->end_now();
            (void)process_->wait_for_exit();
            exited();
            return std::unexpected(thread.error());
        }
        watcher_ = std::move(*thread);
        return {};
    }

    ~ProcessBrowserWindow() override {
        ask_to_end();
        wait_for_exit();
        if (watcher_) watcher_->join();
    }

    bool is_open() override {
        const std::lock_guard lock(mutex_);
        return !exited_ && !ended_;
    }

    std::expected<void, std::string> apply(WindowOp op) override {
        if (op == WindowOp::hide && process_->hides_by_ending()) {
            ask_to_end();
            return {};
        }
        return process_->apply(op);
    }

private:
    void wait_for_end() {
        const bool clean_exit = process_->wait_for_exit();
        const bool by_itself = exited();
        if (!by_itself || !on_ended_) return;
        const auto ran = std::chrono::steady_clock::now() - started_;
        on_ended_(clean_exit && ran >= start_time ? BrowserEnd::closed : BrowserEnd::failed);
    }

    // The process has ended: it stops counting as the program's own, then its id goes back
    // to the system. Answers whether it ended by itself.
    bool exited() {
        bool by_itself = false;
        {
            const std::lock_guard lock(mutex_);
            exited_ = true;
            by_itself = !ended_;
        }
        ended_changed_.notify_all();
        own_->remove(process_->id());
        process_->release();
        return by_itself;
    }

    // Asks the browser to end, or ends it at once where it cannot be asked yet. Never after
    // its end, when its id may be another process's.
    void ask_to_end() {
        const std::lock_guard lock(mutex_);
        if (!ended_ && !exited_ && !process_->ask_to_end()) process_->end_now();
        ended_ = true;
    }

    // Ends the browser outright if it will not end when asked.
    void wait_for_exit() {
        std::unique_lock lock(mutex_);
        if (!ended_changed_.wait_for(lock, end_patience, [&] { return exited_; })) {
            process_->end_now();
            ended_changed_.wait(lock, [&] { return exited_; });
        }
    }

    const std::unique_ptr<BrowserProcess> process_;
    const std::shared_ptr<OwnProcesses> own_;
    const std::chrono::steady_clock::time_point started_;
    const std::function<void(BrowserEnd)> on_ended_;
    std::mutex mutex_;
    std::condition_variable ended_changed_;
    bool exited_ = false;  // the process has ended
    bool ended_ = false;   // this program ended it
    std::optional<SpawnedThread> watcher_;
};

class ProcessBrowserLauncher : public BrowserLauncher {
public:
    explicit ProcessBrowserLauncher(std::string program) : program_(std::move(program)) {}

    std::expected<std::unique_ptr<BrowserWindow>, std::string> open(const BrowserPage& page,
                                                                    std::function<void(BrowserEnd)> on_ended) override {
        auto process = start_browser_process(program_, page);
        if (!process) return std::unexpected("The browser " + program_ + " could not be started: " + process.error());
        auto window = std::make_unique<ProcessBrowserWindow>(std::move(*process), processes_, std::move(on_ended));
        if (auto watching = window->watch(); !watching)
            return std::unexpected("The browser could not be watched: " + watching.error());
        return window;
    }

private:
    std::string program_;
};
}  // namespace

std::shared_ptr<BrowserLauncher> make_browser_launcher(std::string program) {
    return std::make_shared<ProcessBrowserLauncher>(std::move(program));
}
