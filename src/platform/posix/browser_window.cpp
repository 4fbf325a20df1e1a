// Browser windows on Linux: Edge or Chromium started with posix_spawn. Linux offers no way
// to move another program's window, so the only operation carried out on it is hide, by
// asking the browser to end; the rest is the window manager's business and succeeds
// without effect.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/browser_process.hpp"
#include "platform/posix/posix_error.hpp"

extern char** environ;

namespace {
bool is_program(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Owns one of posix_spawn's option records from its init to its destroy.
template <class T, int (*init)(T*), int (*destroy)(T*)> class SpawnOptions {
public:
    SpawnOptions() { init(&options_); }
    ~SpawnOptions() { destroy(&options_); }
    SpawnOptions(const SpawnOptions&) = delete;
    SpawnOptions& operator=(const SpawnOptions&) = delete;
    T* get() { return &options_; }

private:
    T options_{};
};
using SpawnActions =
    SpawnOptions<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnOptions<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

class PosixBrowserProcess : public BrowserProcess {
public:
    explicit PosixBrowserProcess(pid_t pid) : pid_(pid) {}

    uint32_t id() const override { return static_cast<uint32_t>(pid_); }

    bool wait_for_exit() override {
        // Without reaping: until release() the pid stays this process's, so a signal sent
        // meanwhile cannot reach another one.
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        return info.si_code == CLD_EXITED && info.si_status == 0;
    }

    void release() override {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }

    // As a user's logout would.
    bool ask_to_end() override {
        ::kill(pid_, SIGTERM);
        return true;
    }

    void end_now() override { ::kill(pid_, SIGKILL); }

    bool hides_by_ending() const override { return true; }

    std::expected<void, std::string> apply(WindowOp) override { return {}; }

private:
    const pid_t pid_;
};
}  // namespace

std::expected<std::unique_ptr<BrowserProcess>, std::string> start_browser_process(const std::string& program,
                                                                                 const BrowserPage& page) {
    std::vector<std::string> arguments = app_mode_arguments(page, std::nullopt);
    arguments.insert(arguments.begin(), program);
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
    if (const int error = ::posix_spawnp(&pid, program.c_str(), actions.get(), attributes.get(), argv.data(), environ);
        error != 0)
        return std::unexpected(posix_error_text(error));
    return std::make_unique<PosixBrowserProcess>(pid);
}

std::optional<std::string> installed_browser(Environment& environment) {
    const auto folders = path_folders(environment.env("PATH").value_or(""), ':');
    for (const char* name : {"microsoft-edge", "microsoft-edge-stable", "chromium", "chromium-browser"}) {
        for (const std::string& folder : folders)
            if (is_program(folder + "/" + name)) return folder + "/" + name;
    }
    return std::nullopt;
}
