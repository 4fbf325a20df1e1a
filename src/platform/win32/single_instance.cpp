// The single instance on Windows: a named mutex of the user's session says who runs, and a
// message-only window named after the application takes a later start's request as
// WM_COPYDATA.
#include "base/try.hpp"
#include "platform/single_instance.hpp"

#include <windows.h>

#include <chrono>

#include "platform/os_error_text.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/message_window.hpp"
#include "platform/win32/wide.hpp"

namespace {
using Clock = std::chrono::steady_clock;

// Marks a WM_COPYDATA as a start request, so that stray copies are not taken for one.
constexpr ULONG_PTR start_request_mark = 0x42524956;  // "BRIV"
// A later start waits this long for the running instance: it may own the mutex a moment
// before its window exists, be busy, or be ending (its exit puts the screen back first).
constexpr auto claim_patience = std::chrono::seconds(15);
constexpr auto send_patience = std::chrono::seconds(5);
// How often a later start looks again while the running instance is not ready for it.
constexpr DWORD retry_pause_ms = 20;

class Win32InstanceLock : public InstanceLock {
public:
    Win32InstanceLock(OwnedHandle mutex, LaterStartHandler on_later_start)
        : mutex_(std::move(mutex)), on_later_start_(std::move(on_later_start)) {}

    std::expected<void, std::string> listen(const std::wstring& class_name) {
        window_ = TRY(MessageWindow::create(class_name, MessageWindow::Kind::message_only, "single-instance",
                                            [this](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
                                                if (message != WM_COPYDATA) return std::nullopt;
                                                return take(*reinterpret_cast<const COPYDATASTRUCT*>(lparam));
                                            }));
        return {};
    }

private:
    // FALSE also when this instance is ending: the later start then waits for it to end.
    LRESULT take(const COPYDATASTRUCT& copy) {
        if (copy.dwData != start_request_mark || copy.cbData > max_start_request_bytes || !copy.lpData) return FALSE;
        auto request = decode_start_request({static_cast<const char*>(copy.lpData), copy.cbData});
        return request && on_later_start_(std::move(*request)) ? TRUE : FALSE;
    }

    OwnedHandle mutex_;
    LaterStartHandler on_later_start_;
    std::unique_ptr<MessageWindow> window_;  // last: it calls take()
};

// One try at handing the request over; false when the running instance has no window
// (yet or any more) or did not take the request.
bool hand_over(const std::wstring& class_name, const StartRequest& request) {
    const HWND running = FindWindowExW(HWND_MESSAGE, nullptr, class_name.c_str(), nullptr);
    if (!running) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    // The user started this process, so it may pass the foreground on to the window it asks for.
    AllowSetForegroundWindow(process);

    const std::string bytes = encode_start_request(request);
    COPYDATASTRUCT copy{};
    copy.dwData = start_request_mark;
    copy.cbData = static_cast<DWORD>(bytes.size());
    copy.lpData = const_cast<char*>(bytes.data());
    DWORD_PTR answer = FALSE;
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(send_patience).count();
    return SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG,
                               static_cast<UINT>(patience), &answer) &&
           answer == TRUE;
}

std::expected<InstanceClaim, std::string> run_as_first(OwnedHandle mutex, const std::wstring& class_name,
                                                       LaterStartHandler on_later_start) {
    auto held = std::make_unique<Win32InstanceLock>(std::move(mutex), std::move(on_later_start));
    if (auto listening = held->listen(class_name); !listening)
        return std::unexpected("The single-instance window could not be made: " + listening.error());
    return InstanceClaim(std::unique_ptr<InstanceLock>(std::move(held)));
}
}  // namespace

std::expected<InstanceClaim, std::string> claim_single_instance(const InstanceKey& key,
                                                                const StartRequest& this_start,
                                                                LaterStartHandler on_later_start) {
    // Local\ keeps the claim to the user's own session.
    const std::wstring mutex_name = L"Local\\" + wide(key.identifier) + L".instance";
    const std::wstring class_name = wide(key.identifier) + L".instance";
    if (key.identifier.empty() || mutex_name.size() > MAX_PATH)
        return std::unexpected("The application identifier cannot name a single instance.");

    // The mutex's existence says that an instance runs: it goes with the running one's
    // handle, so a later start holds its own handle only while it looks.
    const auto deadline = Clock::now() + claim_patience;
    for (;;) {
        OwnedHandle mutex(CreateMutexW(nullptr, FALSE, mutex_name.c_str()));
        const DWORD error = GetLastError();
        if (mutex && error != ERROR_ALREADY_EXISTS)
            return run_as_first(std::move(mutex), class_name, std::move(on_later_start));
        // Access denied: the mutex exists, made by a process this one may not open.
        if (!mutex && error != ERROR_ACCESS_DENIED)
            return std::unexpected("The single-instance mutex could not be made: " + os_error_sentence(error));
        mutex = OwnedHandle();
        if (hand_over(class_name, this_start)) return HandedOver{};
        if (Clock::now() >= deadline) return NotTaken{};
        Sleep(retry_pause_ms);
    }
}

std::string single_instance_folder(Environment&, std::string_view) { return {}; }
