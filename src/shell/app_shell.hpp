// The desktop shell's application: built once from the program's description and the
// application context, then run on the main thread until an exit request ends it.
//
// What the program hands the shell (hooks, the invoke handler) is called on the event
// loop's thread, one call at a time. The rest of the shell may be used from any thread.
#pragma once
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/guarded.hpp"
#include "platform/browser_window.hpp"
#include "platform/exit_signals.hpp"
#include "platform/tray_icon.hpp"
#include "shell/app_context.hpp"
#include "shell/event_loop.hpp"
#include "shell/invoke.hpp"
#include "shell/page_bridge.hpp"
#include "shell/single_instance.hpp"
#include "shell/state_store.hpp"
#include "shell/task_pool.hpp"
#include "shell/tray.hpp"
#include "shell/windows.hpp"

class AppShell;

using SetupHook = std::function<std::expected<void, std::string>(AppShell&)>;
using WindowEventHook = std::function<void(Window&, WindowEvent&)>;
// True when the handler knows the command (and answers it, now or later); false leaves the
// call unanswered, and the shell answers "Command <name> not found".
using InvokeHandler = std::function<bool(AppShell&, InvokeRequest&)>;
using SecondInstanceHook =
    std::function<void(AppShell&, std::vector<std::string> args, std::string working_folder)>;
using RunEventHook = std::function<void(AppShell&, RunEvent&)>;

// What the program tells the shell about itself; the shell's defaults fill the rest.
struct AppDescription {
    std::optional<SecondInstanceHook> single_instance;  // called for each later start that the claim hands over
    SetupHook setup;
    WindowEventHook on_window_event;
    InvokeHandler invoke_handler;
};

// What the shell runs on: the machine's parts, or a test's.
struct ShellMachine {
    std::shared_ptr<TrayArea> tray_area;
    std::shared_ptr<BrowserLauncher> browser;  // none: windows are recorded, not shown
    PageBridgeStarter start_page_bridge;
    std::string data_folder;  // the browser's profiles
    // How the user hears what the shell cannot do for them (a window that could not be
    // opened, and the address to open by hand): none tells nobody.
    std::function<void(const std::string&)> tell_user;
    StartRequest start;       // this start's arguments and working folder
    bool exit_on_signals = false;  // SIGINT, SIGTERM and SIGHUP request an exit with code 0
    // The claim this start holds, made before anything else was built; none: any number
    // of instances may run.
    std::unique_ptr<SingleInstance> instance;
};

class AppShell {
public:
    // Starts the page host, the task pool and the signal watch, and from then on hands
    // later starts to the single-instance hook on the loop. The error says what could not
    // be started.
    static std::expected<std::unique_ptr<AppShell>, std::string> build(AppDescription description, AppContext context,
                                                                      ShellMachine machine);
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // On the thread that becomes the loop's: makes the declared windows, calls the setup
    // hook, then serves tasks, window, tray and page events until an exit request goes
    // through. Every run event reaches `on_run_event`. A setup hook that fails ends the run
    // with code 1, through the same exit events. After the loop the shell cleans up (tray
    // icons, browsers, page host) and returns the code.
    int run(RunEventHook on_run_event);
    // run(), then the end of the process with its code.
    [[noreturn]] void run_to_end(RunEventHook on_run_event);

    const AppContext& context() const { return context_; }
    const std::string& version() const { return context_.version; }
    // This start's arguments as the system split them, the program's path first.
    const std::vector<std::string>& args() const { return start_.args; }

    StateStore& state() { return state_; }
    std::shared_ptr<Window> get_window(std::string_view label) const;
    // The processes of the windows' browsers while they run: what the program counts as its
    // own besides its exe. From any thread.
    std::shared_ptr<const OwnProcesses> own_processes() const { return windows_.own_processes(); }

    // The icon goes into the notification area at once; its handlers run on the loop.
    std::expected<std::shared_ptr<Tray>, std::string> build_tray(TrayIconBuilder builder);
    std::shared_ptr<Tray> tray_by_id(std::string_view id) const;

    // To every page, from any thread. Event names hold letters, digits, "-", "/", ":" and
    // "_" only.
    std::expected<void, std::string> emit(std::string_view event, std::string_view payload_json);

    // From any thread; the exit runs through the run-event hook on the loop. Once the loop
    // is ending the request adds nothing: the exit under way keeps its code, and the
    // process ends when the shell has cleaned up.
    void request_exit(int code);
    // A task for the loop, from any thread; false once the loop is ending.
    bool post(std::function<void()> task) { return loop_.post(std::move(task)); }
    TaskPool& tasks() { return *tasks_; }

private:
    AppShell(AppDescription description, AppContext context, ShellMachine machine);
    std::expected<void, std::string> start_parts();
    void dispatch(InvokeRequest& request);
    std::expected<void, std::string> window_action(const std::string& label, const std::string& action);
    void clean_up();

    const AppDescription description_;
    const AppContext context_;
    const StartRequest start_;
    const std::shared_ptr<TrayArea> tray_area_;
    const PageBridgeStarter start_page_bridge_;
    const bool exit_on_signals_;

    EventLoop loop_;
    StateStore state_;
    WindowSet windows_;
    using Trays = std::vector<std::shared_ptr<Tray>>;
    Guarded<Trays> trays_;
    std::unique_ptr<PageBridge> bridge_;
    std::unique_ptr<TaskPool> tasks_;  // after the bridge, so its work can still answer pages
    // These two post to the loop from threads of their own; they go first.
    std::unique_ptr<ExitSignalWatch> signals_;
    std::unique_ptr<SingleInstance> instance_;
};
