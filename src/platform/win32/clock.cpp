#include "platform/win32/clock.hpp"

#include <thread>

#include "platform/win32/handle.hpp"

namespace {
// Windows 10 (1803) and later; older ones refuse the flag, and mingw doesn't name it.
constexpr DWORD high_resolution_timer = 0x00000002;

OwnedHandle waitable_timer() {
    OwnedHandle timer(CreateWaitableTimerExW(nullptr, nullptr, high_resolution_timer, TIMER_ALL_ACCESS));
    if (!timer) timer = OwnedHandle(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    return timer;
}
}  // namespace

Clock::TimePoint Win32Clock::now() { return std::chrono::steady_clock::now(); }

LocalTime Win32Clock::local_time() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

void Win32Clock::sleep_until(TimePoint deadline) {
    // A timer of its own for each wait: several threads may sleep on one clock at once.
    const OwnedHandle timer = waitable_timer();
    for (auto left = deadline - now(); left > left.zero(); left = deadline - now()) {
        // Due times are in 100 ns units; a negative one counts from now. Round up, so the
        // wait never ends before the deadline.
        const auto ticks = std::chrono::ceil<std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>>(left);
        LARGE_INTEGER due;
        due.QuadPart = -ticks.count();
        if (!timer || !SetWaitableTimer(timer.get(), &due, 0, nullptr, nullptr, FALSE) ||
            WaitForSingleObject(timer.get(), INFINITE) != WAIT_OBJECT_0) {
            std::this_thread::sleep_until(deadline);
        }
    }
}

bool Win32Clock::wait_until(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                            TimePoint deadline, const std::function<bool()>& ready) {
    return cv.wait_until(lock, deadline, ready);
}
