// A hidden window on a thread of its own, for what Windows tells a program only through
// window messages: the notification area's clicks, another process's WM_COPYDATA.
//
// A WM_CLOSE that the handler does not answer is ignored: `taskkill` sends one to every
// top-level window of the process, and a hidden window of the program is no window the user
// closes.
#pragma once
#include <windows.h>

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/spawn_thread.hpp"

class MessageWindow {
public:
    // Answers a message on the window's thread; none leaves it to Windows' default handling.
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    enum class Kind {
        message_only,      // found only by its class name, reached by no broadcast
        hidden_top_level,  // never shown, but reached by broadcasts such as TaskbarCreated
    };

    // Registers `class_name` (once per process), creates the window and pumps its messages
    // until the window is destroyed. The handler is called only once the window exists.
    static std::expected<std::unique_ptr<MessageWindow>, std::string> create(const std::wstring& class_name,
                                                                             Kind kind, std::string thread_name,
                                                                             Handler handler);
    ~MessageWindow();  // destroys the window and waits for its thread
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    // False once the window has been destroyed or its thread has stopped pumping (a WM_QUIT
    // posted from outside): a window that is gone must be made anew.
    bool alive() const { return alive_; }

private:
    explicit MessageWindow(Handler handler) : handler_(std::move(handler)) {}
    struct Creation;
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    void pump(const std::wstring& class_name, Kind kind, Creation& creation);

    Handler handler_;
    HWND hwnd_ = nullptr;
    std::atomic<bool> alive_ = false;
    std::optional<SpawnedThread> thread_;
};
