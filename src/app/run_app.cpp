#include "app/run_app.hpp"

#include <iostream>

#include "app/app_context.hpp"
#include "app/exit.hpp"
#include "app/identity.hpp"
#include "app/main_window.hpp"
#include "app/setup.hpp"
#include "settings/concat.hpp"
#include "settings/data_folder.hpp"
#include "settings/log.hpp"
#include "shell/default_machine.hpp"
#include "shell/end_process.hpp"

namespace {
[[noreturn]] void fail(std::string_view message, int code) {
    std::cerr << message << '\n';
    end_process(code);
}
}  // namespace

AppDescription app_description(Platform platform, DesktopPlatform desktop, InvokeHandler invoke_handler) {
    return AppDescription{
        .single_instance = on_second_instance,
        .setup = [platform = std::move(platform), desktop = std::move(desktop)](AppShell& app) {
            return setup_app(app, platform, desktop);
        },
        .on_window_event = on_main_window_event,
        .invoke_handler = std::move(invoke_handler),
    };
}

void run_app(InvokeHandler invoke_handler) {
    auto platform = make_platform();
    if (!platform) fail(concat(product_name, " could not start: ", platform.error()), 1);
    install_log(platform->files, platform->environment, platform->clock);
    const std::string data_folder = app_data_dir(*platform->environment).value_or("");
    const auto clock = platform->clock;
    auto environment = platform->environment;

    auto description = app_description(std::move(*platform), make_desktop_platform(), std::move(invoke_handler));
    auto context = build_app_context();
    if (!context) fail(context.error(), 101);
    auto built = AppShell::build(std::move(description), std::move(*context),
                                 default_shell_machine(*environment, std::string(product_name), data_folder));
    if (!built) fail(concat("error while building ", product_name, ": ", built.error()), 1);
    if (std::holds_alternative<HandedOver>(*built)) end_process(0);

    auto& app = std::get<std::unique_ptr<AppShell>>(*built);
    app->run_to_end([clock](AppShell& shell, RunEvent& event) { on_run_event(shell, event, *clock); });
}
