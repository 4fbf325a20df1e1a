#include "shell/app_shell.hpp"

#include <algorithm>
#include <utility>

#include "base/join_path.hpp"
#include "base/try.hpp"
#include "shell/end_process.hpp"
#include "shell/window_actions.hpp"

namespace {
// Blocking work rarely comes more than a few at a time.
constexpr std::size_t task_workers = 4;
constexpr std::size_t task_stack = std::size_t{2} << 20;

bool valid_event_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
               c == ':' || c == '_';
    });
}
}  // namespace

AppShell::AppShell(AppDescription description, AppContext context, ShellMachine machine)
    : description_(std::move(description)),
      context_(std::move(context)),
      start_(std::move(machine.start)),
      tray_area_(std::move(machine.tray_area)),
      start_page_bridge_(std::move(machine.start_page_bridge)),
      exit_on_signals_(machine.exit_on_signals),
      windows_(*this, loop_, std::move(machine.browser), join_path(machine.data_folder, "browser"),
               std::move(machine.tell_user), description_.on_window_event) {}

AppShell::~AppShell() = default;

std::expected<std::unique_ptr<AppShell>, std::string> AppShell::build(AppDescription description, AppContext context,
                                                                      ShellMachine machine) {
    auto instance = std::move(machine.instance);
    std::unique_ptr<AppShell> shell(new AppShell(std::move(description), std::move(context), std::move(machine)));
    TRY(shell->start_parts());
    if (instance) {
        // A start that comes once the loop is ending is refused, so it runs after this one.
        instance->hand_to([raw = shell.get()](StartRequest later) {
            return raw->loop_.post([raw, later = std::move(later)] {
                if (raw->description_.single_instance)
                    (*raw->description_.single_instance)(*raw, later.args, later.working_folder);
            });
        });
        shell->instance_ = std::move(instance);
    }
    return shell;
}

std::expected<void, std::string> AppShell::start_parts() {
    tasks_ = TRY(TaskPool::start(task_workers, task_stack));

    if (!start_page_bridge_) return std::unexpected("The shell has no page host to start.");
    BridgeHandlers handlers{
        // Commands run on the loop, one at a time, in the order they came.
        .invoke =
            [this](std::string command, nlohmann::json args, std::string label, BridgeReply reply) {
                auto request = std::make_shared<InvokeRequest>(InvokeRequest{
                    command, std::move(args), std::move(label), InvokeResponder(command, std::move(reply))});
                // A refused task drops the request, whose responder then answers for itself.
                loop_.post([this, request] { dispatch(*request); });
            },
        .window_action = [this](std::string label, std::string action) { return window_action(label, action); },
    };
    bridge_ = TRY(start_page_bridge_(std::move(handlers)));

    if (exit_on_signals_) signals_ = TRY(watch_exit_signals([this] { request_exit(0); }));
    return {};
}

void AppShell::dispatch(InvokeRequest& request) {
    // "plugin:" names are the shell's own; the program's handler never sees them.
    const bool known = !request.command.starts_with("plugin:") && description_.invoke_handler &&
                       description_.invoke_handler(*this, request);
    if (!known && request.responder.pending())
        std::move(request.responder).reject(command_not_found_sentence(request.command));
}

std::expected<void, std::string> AppShell::window_action(const std::string& label, const std::string& action) {
    const auto window = get_window(label);
    if (!window) return std::unexpected("There is no window \"" + label + "\".");
    const WindowAction* found = find_window_action(action);
    if (!found) return std::unexpected("There is no window action \"" + action + "\".");
    return ((*window).*(found->run))();
}

int AppShell::run(RunEventHook on_run_event) {
    const auto start = [this] {
        for (const auto& declaration : context_.windows)
            windows_.create(declaration, bridge_->page_address(declaration.label));
        if (!description_.setup) return;
        // Through the exit events, so that what the program changed before failing is undone.
        // Saying why is the setup hook's business.
        if (!description_.setup(*this)) loop_.request_exit(1);
    };
    const int code = loop_.run(start, [&](RunEvent& event) {
        if (on_run_event) on_run_event(*this, event);
    });
    clean_up();
    return code;
}

void AppShell::run_to_end(RunEventHook on_run_event) { end_process(run(std::move(on_run_event))); }

void AppShell::clean_up() {
    signals_.reset();
    bridge_->stop();
    trays_.with([](Trays& trays) { trays.clear(); });  // takes the icons out of the notification area
    windows_.close_all();
    instance_.reset();
}

std::shared_ptr<Window> AppShell::get_window(std::string_view label) const { return windows_.get(label); }

std::expected<std::shared_ptr<Tray>, std::string> AppShell::build_tray(TrayIconBuilder builder) {
    return trays_.with([&](Trays& trays) -> std::expected<std::shared_ptr<Tray>, std::string> {
        if (std::ranges::any_of(trays, [&](const auto& tray) { return tray->id() == builder.id; }))
            return std::unexpected("There is a tray icon with the id \"" + builder.id + "\" already.");
        auto tray = TRY(Tray::build(*this, loop_, *tray_area_, std::move(builder)));
        trays.push_back(tray);
        return tray;
    });
}

std::shared_ptr<Tray> AppShell::tray_by_id(std::string_view id) const {
    return trays_.with([&](const Trays& trays) {
        const auto found = std::ranges::find_if(trays, [&](const auto& tray) { return tray->id() == id; });
        return found == trays.end() ? nullptr : *found;
    });
}

std::expected<void, std::string> AppShell::emit(std::string_view event, std::string_view payload_json) {
    if (!valid_event_name(event))
        return std::unexpected("The event name \"" + std::string(event) +
                               "\" may hold only letters, digits, \"-\", \"/\", \":\" and \"_\".");
    bridge_->emit(event, payload_json);
    return {};
}

void AppShell::request_exit(int code) { loop_.request_exit(code); }
