/*
 * Starts named threads with a chosen stack size through pthreads, which std::thread cannot set.
 * The name and body travel to the new thread in a heap-allocated Start, while the caller gets a
 * SpawnedThread to join. A handle dropped without a join detaches its thread, which runs on, so
 * whatever the body refers to must then outlive it.
 */
#include "platform/spawn_thread.hpp"

#include <pthread.h>

#include <utility>

#include "platform/posix/posix_error.hpp"

struct SpawnedThread::Native {
    pthread_t thread{};
    bool joined = false;
};

SpawnedThread::SpawnedThread(std::unique_ptr<Native> native) : native_(std::move(native)) {}
SpawnedThread::SpawnedThread(SpawnedThread&& other) noexcept = default;

SpawnedThread& SpawnedThread::operator=(SpawnedThread&& other) noexcept {
    if (this != &other) {
        // The thread held until now is let go, not waited for.
        if (native_ && !native_->joined) pthread_detach(native_->thread);
        native_ = std::move(other.native_);
    }
    return *this;
}

SpawnedThread::~SpawnedThread() {
    if (native_ && !native_->joined) pthread_detach(native_->thread);
}

void SpawnedThread::join() {
    // A second join, or one on a moved-from handle, does nothing; joining a pthread twice would be
    // undefined.
    if (!native_ || native_->joined) return;
    pthread_join(native_->thread, nullptr);
    native_->joined = true;
}

namespace {
struct Start {
    std::string name;
    std::function<void()> body;
};

void* run_start(void* raw) {
    // Takes ownership first, so the Start is freed when the body returns.
    const std::unique_ptr<Start> start(static_cast<Start*>(raw));
    // Linux keeps 15 bytes of a thread's name and refuses a longer one outright.
    pthread_setname_np(pthread_self(), start->name.substr(0, 15).c_str());
    start->body();
    return nullptr;
}

// Owns thread attributes for the length of one start.
class Attributes {
public:
    Attributes() : ready_(pthread_attr_init(&attr_) == 0) {}
    ~Attributes() {
        if (ready_) pthread_attr_destroy(&attr_);
    }
    // A copy would destroy the same attributes twice.
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    bool ready() const { return ready_; }
    pthread_attr_t* get() { return &attr_; }

private:
    pthread_attr_t attr_{};
    bool ready_;
};
}  // namespace

std::expected<SpawnedThread, std::string> spawn_thread(std::string name, std::size_t stack_bytes,
                                                       std::function<void()> body) {
    Attributes attributes;
    if (!attributes.ready()) return std::unexpected(posix_error_text(ENOMEM));
    // The pthread calls return their error and need not set errno. A stack below the system's
    // minimum is refused here.
    if (const int error = pthread_attr_setstacksize(attributes.get(), stack_bytes); error != 0)
        return std::unexpected(posix_error_text(error));

    auto start = std::make_unique<Start>(Start{std::move(name), std::move(body)});
    // Allocated before the thread exists, so running out of memory here cannot leave a thread
    // without a handle.
    auto native = std::make_unique<SpawnedThread::Native>();
    // If this fails no thread took the Start, and the unique_ptr still frees it.
    if (const int error = pthread_create(&native->thread, attributes.get(), &run_start, start.get()); error != 0)
        return std::unexpected(posix_error_text(error));
    start.release();  // the thread owns it now
    return SpawnedThread(std::move(native));
}
