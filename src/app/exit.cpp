#include "app/exit.hpp"

#include "displays/display_machine.hpp"
#include "engine/restore_reply.hpp"
#include "settings/log.hpp"

namespace {
std::string_view exit_line(ScreenRestore outcome) {
    switch (outcome) {
        case ScreenRestore::restored: return "exit: colors and vibrance restored";
        case ScreenRestore::no_answer:
            return "exit: the color thread did not answer within 2 seconds; colors and vibrance may not be restored";
        case ScreenRestore::thread_gone:
            return "exit: the color thread had already ended; colors and vibrance were not restored";
    }
    return {};
}

ScreenRestore ask_for_restore(Core& core, Clock& clock) {
    auto reply = make_restore_reply();
    // The sink's lock is held for the send only, so other threads can still send while the
    // exit waits.
    if (!core.engine->sink->send_restore(std::move(reply.sender))) return ScreenRestore::thread_gone;
    return reply.receiver.wait_for(clock, restore_bound) ? ScreenRestore::restored : ScreenRestore::no_answer;
}
}  // namespace

ScreenRestore restore_screen(Core& core, Clock& clock) {
    const ScreenRestore outcome = ask_for_restore(core, clock);
    write_log_line(exit_line(outcome));
    return outcome;
}

void on_run_event(AppShell& app, RunEvent& event, Clock& clock) {
    if (auto* requested = std::get_if<ExitRequested>(&event)) {
        if (!requested->code) requested->prevent_exit();
        return;
    }
    const auto core = app.state().try_get<Core>();
    if (!core) return;
    // A display mode on trial goes back first, without a word in the log or to the page.
    if (const auto displays = app.state().try_get<DisplayMachine>(); displays && displays->devices)
        revert_trial_at_exit(*displays->devices, *core->trial_slot);
    restore_screen(*core, clock);
}
