#include "platform/win32/message_window.hpp"

#include <condition_variable>
#include <mutex>

#include "base/try.hpp"
#include "platform/os_error_text.hpp"

namespace {
// Asks the window's own thread to destroy it: a window can only be destroyed there.
constexpr UINT destroy_message = WM_APP + 0x3F00;
}  // namespace

struct MessageWindow::Creation {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<std::string> error;

    void finish(std::optional<std::string> failure) {
        const std::lock_guard lock(mutex);
        finished = true;
        error = std::move(failure);
        done.notify_all();
    }
};

LRESULT CALLBACK MessageWindow::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message == destroy_message) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    // hwnd_ is set once CreateWindowExW has returned; what comes during creation is Windows'.
    const auto* self = reinterpret_cast<const MessageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->hwnd_ && self->handler_) {
        if (auto answer = self->handler_(hwnd, message, wparam, lparam)) return *answer;
    }
    // Windows' default would destroy the window.
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

void MessageWindow::pump(const std::wstring& class_name, Kind kind, Creation& creation) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &window_proc;
    window_class.hInstance = instance;
    window_class.lpszClassName = class_name.c_str();
    if (!RegisterClassExW(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        creation.finish(os_error_sentence(GetLastError()));
        return;
    }
    const HWND parent = kind == Kind::message_only ? HWND_MESSAGE : nullptr;
    const HWND hwnd = CreateWindowExW(0, class_name.c_str(), L"", WS_POPUP, 0, 0, 0, 0, parent, nullptr, instance, this);
    if (!hwnd) {
        creation.finish(os_error_sentence(GetLastError()));
        return;
    }
    hwnd_ = hwnd;
    alive_ = true;
    creation.finish(std::nullopt);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // A WM_QUIT from outside ends the pump with the window still there.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    alive_ = false;
}

std::expected<std::unique_ptr<MessageWindow>, std::string> MessageWindow::create(const std::wstring& class_name,
                                                                                 Kind kind, std::string thread_name,
                                                                                 Handler handler) {
    std::unique_ptr<MessageWindow> window(new MessageWindow(std::move(handler)));
    // Shared, so that the window's thread may still be leaving finish() when this returns.
    auto creation = std::make_shared<Creation>();
    auto* raw = window.get();
    SpawnedThread thread = TRY(spawn_thread(std::move(thread_name), helper_thread_stack,
                                            [raw, class_name, kind, creation] { raw->pump(class_name, kind, *creation); }));

    std::unique_lock lock(creation->mutex);
    creation->done.wait(lock, [&] { return creation->finished; });
    lock.unlock();
    if (creation->error) {
        thread.join();
        return std::unexpected("Windows did not make the hidden window: " + *creation->error);
    }
    window->thread_ = std::move(thread);
    return window;
}

MessageWindow::~MessageWindow() {
    PostMessageW(hwnd_, destroy_message, 0, 0);
    thread_->join();
}
