#include "platform/spawn_thread.hpp"

#include <process.h>
#include <windows.h>

#include <climits>
#include <utility>

#include "platform/os_error_text.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/system_library.hpp"
#include "platform/win32/wide.hpp"

struct SpawnedThread::Native {
    OwnedHandle thread;
    bool joined = false;
};

SpawnedThread::SpawnedThread(std::unique_ptr<Native> native) : native_(std::move(native)) {}
SpawnedThread::SpawnedThread(SpawnedThread&& other) noexcept = default;
// Closing the handle of a running thread lets it run on: that is Windows' detach.
SpawnedThread& SpawnedThread::operator=(SpawnedThread&& other) noexcept = default;
SpawnedThread::~SpawnedThread() = default;

void SpawnedThread::join() {
    if (!native_ || native_->joined) return;
    WaitForSingleObject(native_->thread.get(), INFINITE);
    native_->joined = true;
}

namespace {
struct Start {
    std::string name;
    std::function<void()> body;
};

// Windows 10 1607 and later name threads; older systems and some Wine versions lack the call.
void name_this_thread(const std::string& name) {
    const auto describe =
        library_function<HRESULT(WINAPI*)(HANDLE, PCWSTR)>(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription");
    if (describe) describe(GetCurrentThread(), Wide(name).get());
}

unsigned __stdcall run_start(void* raw) {
    const std::unique_ptr<Start> start(static_cast<Start*>(raw));
    name_this_thread(start->name);
    start->body();
    return 0;
}
}  // namespace

std::expected<SpawnedThread, std::string> spawn_thread(std::string name, std::size_t stack_bytes,
                                                       std::function<void()> body) {
    if (stack_bytes > UINT_MAX) return std::unexpected(os_error_sentence(ERROR_NOT_ENOUGH_MEMORY));
    auto start = std::make_unique<Start>(Start{std::move(name), std::move(body)});
    // A reservation, not a commitment: the stack's pages are taken as it grows.
    const auto handle = _beginthreadex(nullptr, static_cast<unsigned>(stack_bytes), &run_start, start.get(),
                                       STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (handle == 0) return std::unexpected(os_error_sentence(GetLastError()));
    start.release();  // the thread owns it now
    auto native = std::make_unique<SpawnedThread::Native>();
    native->thread = OwnedHandle(reinterpret_cast<HANDLE>(handle));
    return SpawnedThread(std::move(native));
}
