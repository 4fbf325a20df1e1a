// The single instance on Windows: a named mutex of the user's session says who runs, and a
// message-only window named after the application takes a later start's request as
// WM_COPYDATA.
#include "platform/single_instance.hpp"

#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/win32/error_text.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/message_window.hpp"
#include "platform/win32/wide.hpp"

namespace {
using Clock = std::chrono::steady_clock;

// Marks a WM_COPYDATA as a start request, so that stray copies are not taken for one.
constexpr ULONG_PTR start_request_mark = 0x42524956;  // "BRIV"
constexpr auto hand_over_patience = std::chrono::seconds(5);

std::wstring wide(const std::string& text) { return Wide(text).get(); }

class Win32InstanceLock : public InstanceLock {
public:
    Win32InstanceLock(OwnedHandle mutex, std::function<void(StartRequest)> on_later_start)
        : mutex_(std::move(mutex)), on_later_start_(std::move(on_later_start)) {}

    std::expected<void, std::string> listen(const std::wstring& class_name) {
        auto window = MessageWindow::create(class_name, MessageWindow::Kind::message_only, "single-instance",
                                            [this](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
                                                if (message != WM_COPYDATA) return std::nullopt;
                                                return take(*reinterpret_cast<const COPYDATASTRUCT*>(lparam));
                                            });
        if (!window) return std::unexpected(window.error());
        window_ = std::move(*window);
        return {};
    }

private:
    LRESULT take(const COPYDATASTRUCT& copy) {
        if (copy.dwData != start_request_mark || copy.cbData > max_start_request_bytes || !copy.lpData) return FALSE;
        auto request = decode_start_request({static_cast<const char*>(copy.lpData), copy.cbData});
        if (!request) return FALSE;
        on_later_start_(std::move(*request));
        return TRUE;
    }

    OwnedHandle mutex_;
    std::function<void(StartRequest)> on_later_start_;
    std::unique_ptr<MessageWindow> window_;  // last: it calls take()
};

std::expected<InstanceClaim, std::string> hand_over(const std::wstring& class_name, const StartRequest& request) {
    const auto deadline = Clock::now() + hand_over_patience;
    HWND running = nullptr;
    // The running instance may own the mutex a moment before its window exists.
    while (!(running = FindWindowExW(HWND_MESSAGE, nullptr, class_name.c_str(), nullptr))) {
        if (Clock::now() >= deadline) return std::unexpected("The running instance could not be found.");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(hand_over_patience).count();
    if (!SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG,
                             static_cast<UINT>(patience), &answer) ||
        answer != TRUE)
        return std::unexpected("The running instance did not take over.");
    return HandedOver{};
}
}  // namespace

std::expected<InstanceClaim, std::string> claim_single_instance(const InstanceKey& key,
                                                                const StartRequest& this_start,
                                                                std::function<void(StartRequest)> on_later_start) {
    // Local\ keeps the claim to the user's own session.
    const std::wstring mutex_name = L"Local\\" + wide(key.identifier) + L".instance";
    const std::wstring class_name = wide(key.identifier) + L".instance";
    if (key.identifier.empty() || mutex_name.size() > MAX_PATH)
        return std::unexpected("The application identifier cannot name a single instance.");

    OwnedHandle mutex(CreateMutexW(nullptr, FALSE, mutex_name.c_str()));
    const DWORD error = GetLastError();
    // Access denied: the mutex exists, made by a process this one may not open.
    if (error == ERROR_ALREADY_EXISTS || (!mutex && error == ERROR_ACCESS_DENIED)) return hand_over(class_name, this_start);
    if (!mutex) return std::unexpected("The single-instance mutex could not be made: " + windows_error_text(error));

    auto held = std::make_unique<Win32InstanceLock>(std::move(mutex), std::move(on_later_start));
    if (auto listening = held->listen(class_name); !listening)
        return std::unexpected("The single-instance window could not be made: " + listening.error());
    return InstanceClaim(std::unique_ptr<InstanceLock>(std::move(held)));
}
