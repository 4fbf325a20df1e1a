/*
 * Feeds a growing file to a DesktopInput from a thread that blocks on inotify between reads. Each
 * round of run() opens the file if that hasn't succeeded yet, reads whatever is new, then sleeps
 * until an event arrives. Both watches are set before the look they cover, so a change in between
 * leaves an event queued and isn't missed.
 */
#include "platform/posix/desktop_input_watch.hpp"

#include <fcntl.h>
#include <sys/inotify.h>

#include <cerrno>
#include <filesystem>

#include "platform/posix/posix_error.hpp"
#include "platform/posix/unique_fd.hpp"
#include "platform/sim/desktop_input.hpp"
#include "platform/spawn_thread.hpp"

namespace {

class InputFollower {
public:
    InputFollower(std::string path, UniqueFd notify, DesktopInput input)
        : path_(std::move(path)), notify_(std::move(notify)), input_(std::move(input)) {}

    [[noreturn]] void run() {
        for (;;) {
            if (!file_) open_file();
            if (file_) read_new_bytes();
            wait_for_news();
        }
    }

private:
    // Until the file is there, the folder is watched for it to appear; from then on, the
    // file itself for what is appended.
    void open_file() {
        if (folder_watch_ < 0) {
            const auto folder = std::filesystem::path(path_).parent_path();
            // A bare file name has an empty parent path, which stands for the working folder.
            folder_watch_ = inotify_add_watch(notify_.get(), folder.empty() ? "." : folder.c_str(),
                                              IN_CREATE | IN_MOVED_TO);
        }
        file_ = UniqueFd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
        if (!file_) return;
        // Set before the first read: bytes appended from here on are either read in this round or
        // wake the next one.
        inotify_add_watch(notify_.get(), path_.c_str(), IN_MODIFY);
        inotify_rm_watch(notify_.get(), folder_watch_);
    }

    void read_new_bytes() {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(file_.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            // Zero is only the end for now; the descriptor keeps its offset, so the next round
            // carries on from there.
            if (got <= 0) return;
            input_.add(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
    }

    void wait_for_news() {
        alignas(inotify_event) char events[4096];
        // The events' contents are never looked at. Any of them, even for another file in the
        // folder, just starts a new round, which finds out for itself what changed.
        while (::read(notify_.get(), events, sizeof events) < 0 && errno == EINTR) {
        }
    }

    std::string path_;
    UniqueFd notify_;
    DesktopInput input_;
    int folder_watch_ = -1;
    UniqueFd file_;
};

}  // namespace

void follow_desktop_input(const std::string& path, std::shared_ptr<LiveDesktop> desktop,
                          std::function<void(const std::string&)> log) {
    UniqueFd notify(inotify_init1(IN_CLOEXEC));
    if (!notify) {
        log("BRIVEL_SIM_INPUT " + path + ": can't be followed: " + posix_error_text(errno));
        return;
    }
    auto follower =
        std::make_shared<InputFollower>(path, std::move(notify), DesktopInput(std::move(desktop), path, log));
    // The lambda's copy of the pointer keeps the follower alive after this function returns.
    auto thread = spawn_thread("sim-input", helper_thread_stack, [follower] { follower->run(); });
    if (!thread) log("BRIVEL_SIM_INPUT " + path + ": can't be followed: " + thread.error());
}
