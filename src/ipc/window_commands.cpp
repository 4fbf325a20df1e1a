#include "ipc/window_commands.hpp"

#include "desktop/identity.hpp"

Answer hide_window(AppShell& app) {
    if (const auto main = app.get_window(main_window_label)) (void)main->hide();
    return nullptr;
}

Answer app_quit(AppShell& app) {
    // Queued to the loop: it takes effect after this answer has gone.
    app.request_exit(0);
    return nullptr;
}
