// Threads with a stack of a chosen size and a name that debuggers and the system show.
//
// The platform's default stack differs (mingw gives 1 MiB, glibc 8 MiB), so every thread
// the program starts says how much it needs.
#pragma once
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <string>

// Enough for the shell's helper threads, which wait on the system and pass small messages.
inline constexpr std::size_t helper_thread_stack = std::size_t{1} << 20;

// A started thread. Dropping it without join() lets the thread run on by itself: the
// program's worker threads are never joined and end with the process.
class SpawnedThread {
public:
    struct Native;  // the system's thread, defined by each platform

    explicit SpawnedThread(std::unique_ptr<Native> native);
    SpawnedThread(SpawnedThread&& other) noexcept;
    SpawnedThread& operator=(SpawnedThread&& other) noexcept;
    SpawnedThread(const SpawnedThread&) = delete;
    SpawnedThread& operator=(const SpawnedThread&) = delete;
    ~SpawnedThread();

    // Waits until the body has returned. Only the first call waits; never from the thread itself.
    void join();

private:
    std::unique_ptr<Native> native_;
};

// Starts `body` on a new thread with a stack of `stack_bytes` and the name `name` (cut to
// what the system keeps: 15 bytes on Linux). The error is the system's own sentence.
std::expected<SpawnedThread, std::string> spawn_thread(std::string name, std::size_t stack_bytes,
                                                       std::function<void()> body);
