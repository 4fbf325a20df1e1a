// A browser in memory: what it was asked to open and do, and a user who closes its window.
#pragma once
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/browser_window.hpp"

struct FakeBrowsers {
    struct Opened {
        BrowserPage page;
        uint32_t pid = 0;
        bool open = true;
        std::function<void(BrowserEnd)> on_ended;
        std::shared_ptr<OwnProcesses> own;  // the launcher's, which lists the pid while it runs

        void end() {
            open = false;
            own->remove(pid);
        }
    };

    std::mutex mutex;
    std::vector<std::shared_ptr<Opened>> windows;  // every window opened, in order
    std::vector<WindowOp> ops;                     // done to any of them, in order
    std::optional<std::string> refusal;            // while set, nothing opens
    bool ends_on_hide = false;                     // as Linux's browsers, which hide by ending
    // While set, a browser being ended takes until this is ready (a real one takes seconds).
    std::optional<std::shared_future<void>> end_held;
    int ended = 0;  // browsers that have finished ending
    uint32_t next_pid = 7100;  // each browser's process id, one more every start

    std::size_t opened_count() {
        const std::lock_guard lock(mutex);
        return windows.size();
    }
    std::vector<WindowOp> ops_seen() {
        const std::lock_guard lock(mutex);
        return ops;
    }
    bool latest_open() {
        const std::lock_guard lock(mutex);
        return !windows.empty() && windows.back()->open;
    }
    // The user closes the browser window `index`; the callback comes on the caller's
    // thread, as it would on a platform's.
    void user_closes(std::size_t index) { ends_by_itself(index, BrowserEnd::closed); }
    // The browser `index` ends by itself as `end` says; the callback comes on the caller's thread.
    void ends_by_itself(std::size_t index, BrowserEnd end) {
        std::function<void(BrowserEnd)> ended_callback;
        {
            const std::lock_guard lock(mutex);
            windows.at(index)->end();
            ended_callback = windows.at(index)->on_ended;
        }
        if (ended_callback) ended_callback(end);
    }
    int ended_count() {
        const std::lock_guard lock(mutex);
        return ended;
    }
};

class FakeBrowserWindow : public BrowserWindow {
public:
    FakeBrowserWindow(std::shared_ptr<FakeBrowsers> browsers, std::shared_ptr<FakeBrowsers::Opened> window)
        : browsers_(std::move(browsers)), window_(std::move(window)) {}
    ~FakeBrowserWindow() override {
        std::optional<std::shared_future<void>> held;
        {
            const std::lock_guard lock(browsers_->mutex);
            window_->end();
            held = browsers_->end_held;
        }
        if (held) held->wait_for(std::chrono::seconds(10));
        const std::lock_guard lock(browsers_->mutex);
        ++browsers_->ended;
    }
    bool is_open() override {
        const std::lock_guard lock(browsers_->mutex);
        return window_->open;
    }
    std::expected<void, std::string> apply(WindowOp op) override {
        const std::lock_guard lock(browsers_->mutex);
        browsers_->ops.push_back(op);
        if (op == WindowOp::hide && browsers_->ends_on_hide) window_->end();
        return {};
    }

private:
    std::shared_ptr<FakeBrowsers> browsers_;
    std::shared_ptr<FakeBrowsers::Opened> window_;
};

class FakeBrowserLauncher : public BrowserLauncher {
public:
    explicit FakeBrowserLauncher(std::shared_ptr<FakeBrowsers> browsers) : browsers_(std::move(browsers)) {}
    std::expected<std::unique_ptr<BrowserWindow>, std::string> open(const BrowserPage& page,
                                                                    std::function<void(BrowserEnd)> on_ended) override {
        const std::lock_guard lock(browsers_->mutex);
        if (browsers_->refusal) return std::unexpected(*browsers_->refusal);
        auto window = std::make_shared<FakeBrowsers::Opened>(
            FakeBrowsers::Opened{page, browsers_->next_pid++, true, std::move(on_ended), processes_});
        processes_->add(window->pid);
        browsers_->windows.push_back(window);
        return std::make_unique<FakeBrowserWindow>(browsers_, window);
    }

private:
    std::shared_ptr<FakeBrowsers> browsers_;
};
