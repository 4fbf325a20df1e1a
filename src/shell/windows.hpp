// The program's windows, found by their labels. Each window is a page in a browser window
// of its own, opened the first time the window is shown; without a browser its state is
// only recorded, and the page can still be opened by hand at the page host's address.
//
// Every operation runs on the event loop, in the order given. Called on the loop's thread
// it runs at once and reports how it went; from another thread it is handed to the loop
// and reports only whether the loop took it (callers drop window failures either way).
#pragma once
#include <expected>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/guarded.hpp"
#include "platform/browser_window.hpp"
#include "platform/spawn_thread.hpp"

class AppShell;
class EventLoop;
class WindowSet;

enum class WindowEventKind {
    close_requested,  // the user (or the page) asked to close the window
    destroyed,        // the window is gone; it was the last of its label
};

class WindowEvent {
public:
    explicit WindowEvent(WindowEventKind kind) : kind_(kind) {}
    WindowEventKind kind() const { return kind_; }
    // Keeps the window; only a close request can be refused.
    void prevent_close() { prevented_ = kind_ == WindowEventKind::close_requested; }
    bool close_prevented() const { return prevented_; }

private:
    WindowEventKind kind_;
    bool prevented_ = false;
};

// A window the application declares: the shell makes it when its event loop starts.
struct WindowDeclaration {
    std::string label;
    int width = 800;  // logical pixels
    int height = 600;
    bool centered = false;
    bool visible = true;  // false: made hidden, shown only when the program asks
};

struct WindowState {
    bool visible = false;
    bool minimized = false;
    bool maximized = false;
    bool focused = false;
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

class Window : public std::enable_shared_from_this<Window> {
public:
    Window(WindowSet& set, const WindowDeclaration& declaration, BrowserPage page);

    const std::string& label() const { return label_; }
    AppShell& app() const;

    std::expected<void, std::string> unminimize();
    std::expected<void, std::string> show();
    std::expected<void, std::string> set_focus();
    std::expected<void, std::string> hide();
    std::expected<void, std::string> minimize();
    std::expected<void, std::string> toggle_maximize();
    std::expected<void, std::string> start_dragging();
    // As if the user closed the window: the window-event hook sees the close request and
    // may keep the window.
    std::expected<void, std::string> close();

    bool is_visible() const;
    WindowState state() const;

private:
    friend class WindowSet;
    using Op = std::function<std::expected<void, std::string>(Window&)>;
    using StateChange = std::function<void(WindowState&)>;

    std::expected<void, std::string> on_loop(Op op);
    std::expected<void, std::string> show_now();
    std::expected<void, std::string> hide_now();
    std::expected<void, std::string> close_now();
    // Carries the operation to the browser when one shows the window; the state is
    // changed only when that went well.
    std::expected<void, std::string> carry(WindowOp op, const StateChange& change);
    // The same, as an operation on the loop.
    std::expected<void, std::string> carry_on_loop(WindowOp op, StateChange change);
    bool destroyed() const;
    // The window is gone: destroyed, and shown nowhere.
    void forget();
    bool browser_open() const;
    void browser_ended(unsigned generation, BrowserEnd end);

    WindowSet& set_;
    const std::string label_;
    const BrowserPage page_;
    struct Shown {
        WindowState state;
        bool destroyed = false;
    };
    Guarded<Shown> shown_;  // read by other threads too
    // Touched on the loop's thread only.
    std::unique_ptr<BrowserWindow> browser_;
    unsigned generation_ = 0;  // counts the browsers started, so a late end of an old one is ignored
};

class WindowSet {
public:
    using EventHook = std::function<void(Window&, WindowEvent&)>;

    // Each window's browser keeps its data in a folder of its label below `profile_root`.
    // Without a launcher the windows are only recorded. A browser that brings no window up
    // is told to the user through `tell_user`, with the page's address, once each time.
    WindowSet(AppShell& app, EventLoop& loop, std::shared_ptr<BrowserLauncher> launcher, std::string profile_root,
              std::function<void(const std::string&)> tell_user, EventHook hook);
    ~WindowSet();

    // On the loop's thread: makes the window, showing it when it is declared visible.
    void create(const WindowDeclaration& declaration, const std::string& page_address);
    std::shared_ptr<Window> get(std::string_view label) const;
    // The browsers' processes while they run; empty without a launcher.
    std::shared_ptr<const OwnProcesses> own_processes() const { return own_processes_; }
    // The shell's clean-up: every browser ends and the windows are forgotten, with no events.
    // Waits for the browsers that were ending too.
    void close_all();

private:
    friend class Window;
    void request_close(Window& window, bool browser_gone);
    void destroy(Window& window);
    // Ends a browser the window no longer uses on a thread of its own, so that the loop
    // never waits for a browser to end.
    void retire(std::unique_ptr<BrowserWindow> browser);
    // Nobody else tells a user whose browser did not bring the page up.
    void say_open_by_hand(std::string_view why, const std::string& url) const;

    struct Ending {
        SpawnedThread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    AppShell& app_;
    EventLoop& loop_;
    const std::shared_ptr<BrowserLauncher> launcher_;
    const std::shared_ptr<const OwnProcesses> own_processes_;
    const std::string profile_root_;
    const std::function<void(const std::string&)> tell_user_;
    const EventHook hook_;
    using Windows = std::map<std::string, std::shared_ptr<Window>, std::less<>>;
    using Endings = std::vector<Ending>;
    Guarded<Windows> windows_;
    Guarded<Endings> ending_;
};
