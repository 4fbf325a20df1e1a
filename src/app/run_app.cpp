#include "app/run_app.hpp"

#include <iostream>

#include "app/build_app_context.hpp"
#include "app/exit.hpp"
#include "app/setup.hpp"
#include "base/concat.hpp"
#include "desktop/identity.hpp"
#include "desktop/main_window.hpp"
#include "ipc/dispatch.hpp"
#include "platform/exit_signals.hpp"
#include "platform/process_environment.hpp"
#include "settings/data_folder.hpp"
#include "settings/log.hpp"
#include "settings/settings_file.hpp"
#include "shell/default_machine.hpp"
#include "shell/end_process.hpp"

namespace {
// Said on standard output, where the user who started the program looks, and in the log
// once there is one.
void report_failed_start(std::string_view sentence) {
    const std::string line = concat(product_name, " couldn't start: ", sentence);
    std::cout << line << std::endl;
    write_log_line(line);
}

[[noreturn]] void fail_start(std::string_view sentence) {
    report_failed_start(sentence);
    end_process(1);
}

// After the page host's address line: what a user who started the program from a
// terminal needs to know next. A data folder that cannot be written is said in the log too,
// which may have a folder that can.
void say_where_things_are(const std::optional<std::string>& data_folder, Files& files) {
    std::cout << "Open that address in a browser if no window opened.";
    if (ctrl_c_ends_program()) std::cout << " Ctrl+C ends " << product_name << " and puts the screen back.";
    std::cout << '\n';
    if (data_folder && !settings_can_be_saved(files, settings_path_in(*data_folder))) {
        const std::string line =
            concat("Settings can't be written to ", *data_folder, ": they are kept only until the program ends.");
        std::cout << line << '\n';
        write_log_line(line);
    } else if (data_folder)
        std::cout << "Settings are kept in " << settings_path_in(*data_folder) << ", the log in "
                  << log_path_in(*data_folder) << ".\n";
    else
        std::cout << "This machine has no folder for settings: they last until the program ends.\n";
    std::cout.flush();
}
}  // namespace

AppDescription app_description(Platform platform, DesktopPlatform desktop, SystemPlatform system,
                               InvokeHandler invoke_handler) {
    return AppDescription{
        .single_instance = on_second_instance,
        .setup = [platform = std::move(platform), desktop = std::move(desktop),
                  system = std::move(system)](AppShell& app) {
            auto set_up = setup_app(app, platform, desktop, system);
            if (!set_up) report_failed_start(set_up.error());
            return set_up;
        },
        .on_window_event = on_main_window_event,
        .invoke_handler = std::move(invoke_handler),
    };
}

void run_app() {
    auto context = build_app_context(generate_app_context);
    if (!context) {
        std::cerr << context.error().sentence << '\n';
        end_process(context.error().exit_code());
    }

    // First of all, so that a later start builds nothing and touches nothing of the
    // running one's: no screen, no log, no page host.
    const auto environment = make_environment();
    auto claim = SingleInstance::claim(
        InstanceKey{context->identifier, single_instance_folder(*environment, context->identifier)}, this_start());
    if (!claim) fail_start(claim.error());
    if (std::holds_alternative<HandedOver>(*claim)) {
        std::cout << product_name << " is running already: it brings its window forward.\n";
        end_process(0);
    }

    auto platform = make_platform(environment);
    if (!platform) fail_start(platform.error());
    auto system = make_system_platform(environment);
    if (!system) fail_start(system.error());
    install_log(platform->files, platform->environment, platform->clock);
    const auto data_folder = app_data_dir(*platform->environment);
    const auto clock = platform->clock;
    const auto files = platform->files;

    auto machine = default_shell_machine(environment, std::string(product_name), data_folder.value_or(""),
                                         std::move(std::get<std::unique_ptr<SingleInstance>>(*claim)));
    auto desktop = make_desktop_platform([](const std::string& line) { write_log_line(line); });
    auto description = app_description(std::move(*platform), std::move(desktop), std::move(*system),
                                       dispatch_command);
    auto app = AppShell::build(std::move(description), std::move(*context), std::move(machine));
    if (!app) fail_start(app.error());
    say_where_things_are(data_folder, *files);
    (*app)->run_to_end([clock](AppShell& shell, RunEvent& event) { on_run_event(shell, event, *clock); });
}
