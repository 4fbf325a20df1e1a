#include "shell/default_machine.hpp"

#include "platform/command_line.hpp"
#include "platform/user_notice.hpp"
#include "shell/host_bridge.hpp"

StartRequest this_start() { return StartRequest{command_line_args(), working_folder()}; }

ShellMachine default_shell_machine(std::shared_ptr<Environment> environment, std::string product_name,
                                   std::string data_folder, std::unique_ptr<SingleInstance> instance) {
    const auto browser = find_browser(*environment);
    return ShellMachine{
        .tray_area = make_tray_area(),
        .browser = browser ? make_browser_launcher(*browser) : nullptr,
        .start_page_bridge = page_host_starter(product_name, std::move(environment)),
        .data_folder = std::move(data_folder),
        .tell_user = [product_name](const std::string& text) { tell_user(product_name, text); },
        .start = this_start(),
        .exit_on_signals = true,
        .instance = std::move(instance),
    };
}
