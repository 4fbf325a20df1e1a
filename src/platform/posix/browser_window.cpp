// Browser windows on Linux: Edge or Chromium started with posix_spawn, watched by a thread
// until it ends. Linux offers no way to move another program's window, so the only
// operation carried out on it is hide, by asking the browser to end; the rest is the
// window manager's business and succeeds without effect.
#include "platform/browser_window.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/posix/posix_error.hpp"
#include "platform/spawn_thread.hpp"

extern char** environ;

namespace {
// How long a browser asked to end may take before it is killed.
constexpr auto end_patience = std::chrono::seconds(3);

bool is_program(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Owns the file actions of one spawn.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    posix_spawnattr_t* get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

class PosixBrowserWindow : public BrowserWindow {
public:
    PosixBrowserWindow(pid_t pid, std::shared_ptr<OwnProcesses> own, std::function<void(BrowserEnd)> on_ended)
        : pid_(pid), own_(std::move(own)), started_(std::chrono::steady_clock::now()), on_ended_(std::move(on_ended)) {
        own_->add(static_cast<uint32_t>(pid_));
    }

    std::expected<void, std::string> watch() {
        auto thread = spawn_thread("browser-watch", helper_thread_stack, [this] { wait_for_end(); });
        if (!thread) {
            // Unwatched, the browser would be nobody's to reap: it goes at once.
            ::kill(pid_, SIGKILL);
            own_->remove(static_cast<uint32_t>(pid_));
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            const std::lock_guard lock(mutex_);
            exited_ = ended_ = true;
            return std::unexpected(thread.error());
        }
        watcher_ = std::move(*thread);
        return {};
    }

    ~PosixBrowserWindow() override {
        ask_to_end();
        wait_for_exit();
        if (watcher_) watcher_->join();
    }

    bool is_open() override {
        const std::lock_guard lock(mutex_);
        return !exited_ && !ended_;
    }

    std::expected<void, std::string> apply(WindowOp op) override {
        if (op == WindowOp::hide) ask_to_end();
        return {};
    }

private:
    void wait_for_end() {
        // Waits without reaping, so the pid cannot be handed to another process while end()
        // may still signal it.
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        bool by_itself = false;
        {
            const std::lock_guard lock(mutex_);
            exited_ = true;
            by_itself = !ended_;
            ended_changed_.notify_all();
        }
        own_->remove(static_cast<uint32_t>(pid_));
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        const bool clean_exit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (by_itself && on_ended_) on_ended_(browser_end(clean_exit, std::chrono::steady_clock::now() - started_));
    }

    // Asks the browser to end, as a user's logout would.
    void ask_to_end() {
        const std::lock_guard lock(mutex_);
        if (!ended_ && !exited_) ::kill(pid_, SIGTERM);
        ended_ = true;
    }

    // Kills the browser if it will not end when asked.
    void wait_for_exit() {
        std::unique_lock lock(mutex_);
        if (!ended_changed_.wait_for(lock, end_patience, [&] { return exited_; })) {
            ::kill(pid_, SIGKILL);
            ended_changed_.wait(lock, [&] { return exited_; });
        }
    }

    const pid_t pid_;
    const std::shared_ptr<OwnProcesses> own_;
    const std::chrono::steady_clock::time_point started_;
    const std::function<void(BrowserEnd)> on_ended_;
    std::mutex mutex_;
    std::condition_variable ended_changed_;
    bool exited_ = false;  // the process has ended
    bool ended_ = false;   // this program ended it
    std::optional<SpawnedThread> watcher_;
};

class PosixBrowserLauncher : public BrowserLauncher {
public:
    explicit PosixBrowserLauncher(std::string program) : program_(std::move(program)) {}

    std::expected<std::unique_ptr<BrowserWindow>, std::string> open(const BrowserPage& page,
                                                                    std::function<void(BrowserEnd)> on_ended) override {
        std::vector<std::string> arguments = app_mode_arguments(page, std::nullopt);
        arguments.insert(arguments.begin(), program_);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        // The browser's chatter stays out of the program's output, and a Ctrl+C in the
        // terminal reaches only the program, which ends the browser in its own time.
        SpawnActions actions;
        posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(actions.get(), 2, "/dev/null", O_WRONLY, 0);
        SpawnAttributes attributes;
        posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(attributes.get(), 0);

        pid_t pid = 0;
        if (const int error = ::posix_spawnp(&pid, program_.c_str(), actions.get(), attributes.get(), argv.data(), environ);
            error != 0)
            return std::unexpected("The browser " + program_ + " could not be started: " + posix_error_text(error));
        auto window = std::make_unique<PosixBrowserWindow>(pid, processes_, std::move(on_ended));
        if (auto watching = window->watch(); !watching)
            return std::unexpected("The browser could not be watched: " + watching.error());
        return window;
    }

private:
    std::string program_;
};
}  // namespace

std::optional<std::string> find_browser(Environment& environment) {
    if (auto chosen = environment.env("BRIVEL_BROWSER")) {
        if (*chosen == "none") return std::nullopt;
        return chosen;
    }
    const std::string path = environment.env("PATH").value_or("");
    for (const char* name : {"microsoft-edge", "microsoft-edge-stable", "chromium", "chromium-browser"}) {
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find(':', start), path.size());
            const std::string folder = path.substr(start, end - start);
            if (!folder.empty() && is_program(folder + "/" + name)) return folder + "/" + name;
            start = end + 1;
        }
    }
    return std::nullopt;
}

std::shared_ptr<BrowserLauncher> make_browser_launcher(std::string program) {
    return std::make_shared<PosixBrowserLauncher>(std::move(program));
}
