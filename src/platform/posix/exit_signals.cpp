// SIGINT, SIGTERM and SIGHUP through a pipe: the handler only writes a byte, which a thread reads
// and answers outside the signal's context.
#include "base/try.hpp"
#include "platform/exit_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <optional>

#include "platform/posix/posix_error.hpp"
#include "platform/posix/unique_fd.hpp"
#include "platform/spawn_thread.hpp"

namespace {
std::atomic<int> signal_pipe{-1};

// Ctrl+C, a plain kill, and the terminal closing under the program: each asks it to end,
// putting the screen back first.
constexpr int exit_signals[] = {SIGINT, SIGTERM, SIGHUP};

constexpr char signalled = 1;
constexpr char stop = 0;

void on_exit_signal(int) {
    const int saved = errno;
    const char byte = signalled;
    // The pipe does not block: a flood of signals loses only the bytes it could not hold.
    [[maybe_unused]] const auto written = ::write(signal_pipe.load(), &byte, 1);
    errno = saved;
}

class PosixExitSignalWatch : public ExitSignalWatch {
public:
    PosixExitSignalWatch(UniqueFd read_end, UniqueFd write_end, std::function<void()> on_signal)
        : read_end_(std::move(read_end)), write_end_(std::move(write_end)), on_signal_(std::move(on_signal)) {}

    std::expected<void, std::string> start() {
        thread_ = TRY(spawn_thread("exit-signals", helper_thread_stack, [this] { listen(); }));
        struct sigaction action {};
        action.sa_handler = &on_exit_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t at = 0; at < std::size(exit_signals); ++at)
            sigaction(exit_signals[at], &action, &previous_[at]);
        return {};
    }

    ~PosixExitSignalWatch() override {
        if (!thread_) return;
        for (std::size_t at = 0; at < std::size(exit_signals); ++at) sigaction(exit_signals[at], &previous_[at], nullptr);
        // A full pipe empties as the thread reads it, so the stop byte gets in.
        while (::write(write_end_.get(), &stop, 1) < 0 && (errno == EINTR || errno == EAGAIN)) {
        }
        thread_->join();
        signal_pipe.store(-1);
    }

private:
    void listen() {
        for (;;) {
            char byte = stop;
            const ssize_t got = ::read(read_end_.get(), &byte, 1);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || byte == stop) return;
            on_signal_();
        }
    }

    UniqueFd read_end_;
    UniqueFd write_end_;
    std::function<void()> on_signal_;
    struct sigaction previous_[std::size(exit_signals)] {};
    std::optional<SpawnedThread> thread_;
};
}  // namespace

std::expected<std::unique_ptr<ExitSignalWatch>, std::string> watch_exit_signals(std::function<void()> on_signal) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected("Signals cannot be watched: " + posix_error_text(errno));
    UniqueFd read_end(ends[0]), write_end(ends[1]);
    ::fcntl(write_end.get(), F_SETFL, O_NONBLOCK);
    int none = -1;
    if (!signal_pipe.compare_exchange_strong(none, write_end.get()))
        return std::unexpected("Signals are watched already.");
    auto watch = std::make_unique<PosixExitSignalWatch>(std::move(read_end), std::move(write_end), std::move(on_signal));
    if (auto started = watch->start(); !started) {
        signal_pipe.store(-1);
        return std::unexpected("Signals cannot be watched: " + started.error());
    }
    return watch;
}

bool ctrl_c_ends_program() { return true; }
