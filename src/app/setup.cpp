#include "app/setup.hpp"

#include <algorithm>
#include <memory>

#include "base/concat.hpp"
#include "base/try.hpp"
#include "core/core.hpp"
#include "desktop/main_window.hpp"
#include "desktop/shell_events.hpp"
#include "desktop/tray.hpp"
#include "displays/display_machine.hpp"
#include "displays/trial_timer.hpp"
#include "engine/color_thread.hpp"
#include "engine/effective_look.hpp"
#include "platform/spawn_thread.hpp"
#include "programs/exe_name.hpp"
#include "programs/own_exe_name.hpp"
#include "settings/data_folder.hpp"
#include "settings/log.hpp"
#include "switcher/foreground_watcher.hpp"
#include "switcher/hotkey_loop.hpp"
#include "switcher/raw_input_reader.hpp"

namespace {
// The platform's default for new threads, said out loud: mingw's own default is 1 MiB.
constexpr std::size_t worker_stack = std::size_t{2} << 20;

struct ColorThreadLink {
    std::shared_ptr<SharedEngineStatus> status;
    ColorSender sender;
};

std::expected<ColorThreadLink, std::string> start_color_thread(const Platform& platform) {
    ColorChannel channel = make_color_channel();
    auto status = std::make_shared<SharedEngineStatus>();
    // A thread body must be copyable; the receiver is not, so the body shares it.
    auto receiver = std::make_shared<ColorReceiver>(std::move(channel.receiver));
    auto started = spawn_thread("color", worker_stack, [platform, receiver, status] {
        color_thread_main(platform, std::move(*receiver), status);
    });
    if (!started) return std::unexpected(concat("spawn color thread: ", started.error()));
    return ColorThreadLink{std::move(status), std::move(channel.sender)};
}

std::shared_ptr<SettingsFile> settings_file_of(const Platform& platform) {
    const auto folder = app_data_dir(*platform.environment);
    if (!folder) return nullptr;
    return std::make_shared<SettingsFile>(platform.files, settings_path_in(*folder));
}

// The threads that follow the desktop: the program in front, and the hotkeys.
std::expected<void, std::string> start_desktop_threads(AppShell& app, const Core& core, const Platform& platform,
                                                       const DesktopPlatform& desktop) {
    auto events = std::make_shared<ShellEvents>(app);
    auto watching = start_foreground_watcher(
        ForegroundWatcher{core.shared, desktop.foreground, desktop.processes, events, core.crosshair, app.own_processes()},
        platform.clock);
    if (!watching) return std::unexpected(concat("spawn foreground thread: ", watching.error()));
    start_raw_input_thread(desktop.raw_input);
    auto keys = start_keys_thread(
        HotkeyLoopParts{
            .shared = core.shared,
            .keyboard = desktop.keyboard,
            .events = events,
            .overlay = core.crosshair,
            .actions = KeyActions{[&app](bool enabled) { update_tray_pause(app, enabled); },
                                  [&app] { toggle_main_window(app); }},
        },
        platform.clock);
    if (!keys) return std::unexpected(concat("spawn keys thread: ", keys.error()));
    return {};
}

// What the commands read without Core: the machine the program runs on and the desktop it watches.
void hand_in_machine_parts(StateStore& state, const Platform& platform, const DesktopPlatform& desktop,
                           const SystemPlatform& system) {
    state.manage(platform.environment);
    state.manage(desktop.windows);
    state.manage(desktop.processes);
    state.manage(std::make_shared<SystemPlatform>(system));
}

// Only the very word counts: "--TRAY", "--tray=1" or "-tray" show the window.
bool started_for_tray(const std::vector<std::string>& args) { return std::ranges::find(args, "--tray") != args.end(); }
}  // namespace

std::expected<void, std::string> setup_app(AppShell& app, const Platform& platform, const DesktopPlatform& desktop,
                                           const SystemPlatform& system) {
    write_log_line(concat("start v", app.version()));
    hand_in_machine_parts(app.state(), platform, desktop, system);
    // The display commands and the exit find the displays here.
    app.state().manage(std::make_shared<DisplayMachine>(
        DisplayMachine{platform.display_devices, platform.display_config, thread_timers(platform.clock)}));

    auto color = TRY(start_color_thread(platform));
    auto sink = std::make_shared<ColorSink>(std::move(color.sender));
    auto engine = std::make_shared<EngineLink>(EngineLink{std::move(color.status), sink});

    auto settings_file = settings_file_of(platform);
    Config config = settings_file ? settings_file->load_config() : default_config();

    // Braces, not make_shared: the locks inside cannot move, so they are made in place.
    std::shared_ptr<CoreShared> shared(new CoreShared{normalize_exe_name(own_exe_name(*platform.environment)),
                                                      std::move(settings_file), sink,
                                                      Guarded(SettingsRecord{std::move(config)}), Guarded(LiveState{})});
    // No page listens yet: the front end reads the state when it loads.
    (void)apply_effective_look(*shared);

    std::shared_ptr<Core> core(new Core{.shared = shared,
                                        .engine = std::move(engine),
                                        .crosshair = std::make_shared<CrosshairOverlay>(desktop.overlay)});
    app.state().manage(core);

    TRY(build_app_tray(app, shared->settings_copy().enabled));
    // A thread that cannot be started ends the program like a tray that cannot be built:
    // through the exit, which puts back the look already on screen.
    TRY(start_desktop_threads(app, *core, platform, desktop));

    if (!started_for_tray(app.args())) show_main_window(app);
    return {};
}
