#include "shell/windows.hpp"

#include <atomic>
#include <utility>

#include "base/join_path.hpp"
#include "base/try.hpp"
#include "platform/spawn_thread.hpp"
#include "shell/event_loop.hpp"

namespace {
constexpr const char* closed_sentence = "The window is closed.";
}  // namespace

Window::Window(WindowSet& set, const WindowDeclaration& declaration, BrowserPage page)
    : set_(set), label_(declaration.label), page_(std::move(page)) {}

AppShell& Window::app() const { return set_.app_; }

std::expected<void, std::string> Window::unminimize() {
    return carry_on_loop(WindowOp::unminimize, [](WindowState& state) { state.minimized = false; });
}
std::expected<void, std::string> Window::show() { return on_loop(&Window::show_now); }
std::expected<void, std::string> Window::set_focus() {
    return carry_on_loop(WindowOp::focus, [](WindowState& state) { state.focused = true; });
}
std::expected<void, std::string> Window::hide() { return on_loop(&Window::hide_now); }
std::expected<void, std::string> Window::minimize() {
    return carry_on_loop(WindowOp::minimize, [](WindowState& state) {
        state.minimized = true;
        state.focused = false;
    });
}
std::expected<void, std::string> Window::toggle_maximize() {
    return carry_on_loop(WindowOp::toggle_maximize, [](WindowState& state) { state.maximized = !state.maximized; });
}
std::expected<void, std::string> Window::start_dragging() {
    return carry_on_loop(WindowOp::start_dragging, [](WindowState&) {});
}
std::expected<void, std::string> Window::close() { return on_loop(&Window::close_now); }

bool Window::is_visible() const {
    return shown_.with([](const Shown& shown) { return shown.state.visible; });
}

WindowState Window::state() const {
    return shown_.with([](const Shown& shown) { return shown.state; });
}

std::expected<void, std::string> Window::on_loop(Op op) {
    if (set_.loop_.on_loop_thread()) return op(*this);
    if (set_.loop_.post([self = shared_from_this(), op = std::move(op)] { (void)op(*self); })) return {};
    return std::unexpected("The program is ending.");
}

bool Window::destroyed() const {
    return shown_.with([](const Shown& shown) { return shown.destroyed; });
}

void Window::forget() {
    shown_.with([](Shown& shown) { shown = {.state = {}, .destroyed = true}; });
}

bool Window::browser_open() const { return browser_ && browser_->is_open(); }

std::expected<void, std::string> Window::carry(WindowOp op, const StateChange& change) {
    if (destroyed()) return std::unexpected(closed_sentence);
    if (browser_open()) TRY(browser_->apply(op));
    shown_.with([&](Shown& shown) { change(shown.state); });
    return {};
}

std::expected<void, std::string> Window::carry_on_loop(WindowOp op, StateChange change) {
    return on_loop([op, change = std::move(change)](Window& window) { return window.carry(op, change); });
}

// The first show, and the first after the browser has gone, opens a browser on the page.
std::expected<void, std::string> Window::show_now() {
    if (!browser_open() && set_.launcher_) {
        if (destroyed()) return std::unexpected(closed_sentence);
        const unsigned generation = ++generation_;
        EventLoop* loop = &set_.loop_;
        // The browser ends before the loop does (the shell's clean-up), so the loop outlives this.
        auto opened = set_.launcher_->open(page_, [loop, weak = weak_from_this(), generation](BrowserEnd end) {
            loop->post([weak, generation, end] {
                if (auto window = weak.lock()) window->browser_ended(generation, end);
            });
        });
        if (!opened) {
            set_.say_open_by_hand("The window could not be opened: " + opened.error(), page_.url);
            return std::unexpected(opened.error());
        }
        set_.retire(std::move(browser_));
        browser_ = std::move(*opened);
        shown_.with([](Shown& shown) { shown.state = WindowState{.visible = true, .focused = true}; });
        return {};
    }
    return carry(WindowOp::show, [](WindowState& state) { state.visible = true; });
}

std::expected<void, std::string> Window::hide_now() {
    auto hidden = carry(WindowOp::hide, [](WindowState& state) {
        state.visible = false;
        state.focused = false;
    });
    // Where hiding ends the browser, it ends off the loop.
    if (!browser_open()) set_.retire(std::move(browser_));
    return hidden;
}

std::expected<void, std::string> Window::close_now() {
    if (destroyed()) return std::unexpected(closed_sentence);
    set_.request_close(*this, false);
    return {};
}

// The user closed the browser's window: that is the window's close request. A browser
// that failed never showed the window, which is hidden again without a close request.
// Only the browser of the present generation speaks for the window.
void Window::browser_ended(unsigned generation, BrowserEnd end) {
    const bool current = shown_.with([&](Shown& shown) {
        if (shown.destroyed || generation != generation_) return false;
        if (end == BrowserEnd::failed) shown.state = {};
        return true;
    });
    if (!current) return;
    if (end == BrowserEnd::closed) {
        set_.request_close(*this, true);
        return;
    }
    set_.say_open_by_hand("The browser ended by itself, at once or with an error, so no window shows the page.",
                          page_.url);
    set_.retire(std::move(browser_));
}

WindowSet::WindowSet(AppShell& app, EventLoop& loop, std::shared_ptr<BrowserLauncher> launcher,
                     std::string profile_root, std::function<void(const std::string&)> tell_user,
                     EventHook hook)
    : app_(app),
      loop_(loop),
      launcher_(std::move(launcher)),
      own_processes_(launcher_ ? launcher_->processes() : std::make_shared<const OwnProcesses>()),
      profile_root_(std::move(profile_root)),
      tell_user_(std::move(tell_user)),
      hook_(std::move(hook)) {}

WindowSet::~WindowSet() { close_all(); }

void WindowSet::create(const WindowDeclaration& declaration, const std::string& page_address) {
    BrowserPage page{
        .url = page_address,
        .profile_folder = join_path(profile_root_, declaration.label),
        .width = declaration.width,
        .height = declaration.height,
        .centered = declaration.centered,
    };
    auto window = std::make_shared<Window>(*this, declaration, std::move(page));
    windows_.with([&](Windows& windows) { windows.insert_or_assign(declaration.label, window); });
    // A browser that does not open has told the user where to find the page instead, and
    // the program goes on without the window.
    if (declaration.visible) (void)window->show();
}

std::shared_ptr<Window> WindowSet::get(std::string_view label) const {
    return windows_.with([&](const Windows& windows) {
        const auto found = windows.find(label);
        return found == windows.end() ? nullptr : found->second;
    });
}

void WindowSet::close_all() {
    for (auto& [label, window] : windows_.with([](Windows& windows) { return std::exchange(windows, {}); })) {
        window->forget();
        window->browser_.reset();
    }
    for (auto& browser : ending_.with([](Endings& ending) { return std::exchange(ending, {}); })) browser.thread.join();
}

void WindowSet::say_open_by_hand(std::string_view why, const std::string& url) const {
    if (tell_user_) tell_user_(std::string(why) + " Open " + url + " in a browser instead.");
}

void WindowSet::retire(std::unique_ptr<BrowserWindow> browser) {
    if (!browser) return;
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Held by the thread's body alone, so that the last owner is on that thread.
    auto thread = spawn_thread("browser-end", helper_thread_stack,
                               [shared = std::shared_ptr<BrowserWindow>(std::move(browser)), done]() mutable {
        shared.reset();
        *done = true;
    });
    if (!thread) return;  // the browser has ended here after all, with the body that did not run
    ending_.with([&](Endings& ending) {
        // Those that have ended are joined without a wait, so their threads do not pile up.
        std::erase_if(ending, [](Ending& browser) {
            if (!*browser.done) return false;
            browser.thread.join();
            return true;
        });
        ending.push_back(Ending{std::move(*thread), std::move(done)});
    });
}

void WindowSet::request_close(Window& window, bool browser_gone) {
    WindowEvent event(WindowEventKind::close_requested);
    if (hook_) hook_(window, event);
    if (!event.close_prevented()) {
        destroy(window);
        return;
    }
    // Kept, but its browser is gone: the window is hidden until it is shown again.
    if (browser_gone && !window.browser_open()) window.shown_.with([](Window::Shown& shown) { shown.state = {}; });
}

void WindowSet::destroy(Window& window) {
    const auto keep = window.shared_from_this();
    const bool last = windows_.with([&](Windows& windows) {
        windows.erase(window.label_);
        return windows.empty();
    });
    window.forget();
    retire(std::move(window.browser_));
    WindowEvent event(WindowEventKind::destroyed);
    if (hook_) hook_(window, event);
    // The shell's own request: the run-event hook may keep the program running without windows.
    if (last) loop_.request_exit(std::nullopt);
}
