// The built program as a process of its own, with an environment of the test's choosing
// and its standard output read back.
#pragma once
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class ProgramProcess {
public:
    // Long enough for a slow machine; a test that passes never waits for it.
    static constexpr auto patience = std::chrono::seconds(10);

    ProgramProcess(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& environment) {
        int out[2];
        if (::pipe(out) != 0) return;
        std::vector<std::string> argv_text{program};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argv_text) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env_text;
        for (const auto& [name, value] : environment) env_text.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (auto& e : env_text) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_fd_ = out[0];
    }
    ~ProgramProcess() {
        if (pid_ > 0 && !code_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_fd_ >= 0) ::close(output_fd_);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void signal(int number) { ::kill(pid_, number); }

    // Reads the output until a line starting with `prefix` has come; that line, or none
    // when the output ended or went quiet first.
    std::optional<std::string> line_starting(const std::string& prefix) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            for (std::size_t at = 0; at < output_.size();) {
                const std::size_t end = output_.find('\n', at);
                if (end == std::string::npos) break;
                if (output_.compare(at, prefix.size(), prefix) == 0) return output_.substr(at, end - at);
                at = end + 1;
            }
            if (!read_some(deadline)) return std::nullopt;
        }
    }

    // Waits for the process to end and answers its exit code; none when it did not end in
    // time or was ended by a signal. What it wrote is all read then.
    std::optional<int> exit_code() {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!code_) {
            int status = 0;
            const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
            if (ended == pid_) {
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        while (read_some(std::chrono::steady_clock::now() + std::chrono::seconds(1))) {
        }
        if (*code_ < 0) return std::nullopt;
        return code_;
    }

    const std::string& output() const { return output_; }

private:
    bool read_some(std::chrono::steady_clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd entry{output_fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[4096];
        const ssize_t got = ::read(output_fd_, chunk, sizeof chunk);
        if (got <= 0) return false;
        output_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = 0;
    int output_fd_ = -1;
    std::string output_;
    std::optional<int> code_;
};
#endif
