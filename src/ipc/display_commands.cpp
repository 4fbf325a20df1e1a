/*
 * Each command looks the display parts up in the state store anew and checks the ones it will use
 * before it dereferences them. When they are missing, the list is empty and the other commands
 * answer an error. A trial outlasts the command that starts it: display_try hands over the slot
 * and counter held in `Core`, and a later display_keep or display_revert reaches the same slot
 * with a token.
 */
#include "ipc/display_commands.hpp"

#include "base/try.hpp"
#include "desktop/shell_events.hpp"
#include "displays/display_list.hpp"
#include "displays/display_machine.hpp"
#include "displays/hdr_switch.hpp"

namespace {
// Start-up registers the displays before it registers `Core`, so a command that found
// `Core` finds them too; a machine part a test left out answers like a failed read.
std::shared_ptr<DisplayMachine> displays_of(AppShell& app) { return app.state().try_get<DisplayMachine>(); }

Answer outcome_answer(std::expected<TrialOutcome, std::string> outcome) {
    // A failed outcome leaves through TRY with its sentence, so only a real outcome is turned into
    // a name.
    return OrderedJson(outcome_name(TRY(std::move(outcome))));
}

const std::string no_displays = "The displays can't be reached yet.";
}  // namespace

Answer display_list(AppShell& app) {
    const auto displays = displays_of(app);
    if (!displays || !displays->devices || !displays->config) return OrderedJson::array();
    return json_value(list_displays(*displays->devices, *displays->config));
}

Answer display_set_hdr(AppShell& app, Core&, std::string device, bool on) {
    const auto displays = displays_of(app);
    if (!displays || !displays->config) return string_to_invoke_error(no_displays);
    // The arguments select the overload that takes the display configuration, not this command
    // again.
    TRY(::display_set_hdr(*displays->config, device, on));
    return OrderedJson(nullptr);
}

Answer display_try(AppShell& app, Core& core, std::string device, Setting setting) {
    const auto displays = displays_of(app);
    if (!displays || !displays->devices) return string_to_invoke_error(no_displays);
    // The events object is made on the heap with shared ownership, because a local one would be
    // gone when this call returns, with the trial still pending.
    const TrialMachine machine{displays->devices, std::make_shared<ShellEvents>(app), displays->start_timer};
    const auto trial = TRY(::display_try(machine, core.trial_slot, core.trial_counter, device, setting));
    return json_value(trial);
}

Answer display_keep(AppShell& app, Core& core, uint64_t token) {
    const auto displays = displays_of(app);
    if (!displays || !displays->devices) return string_to_invoke_error(no_displays);
    return outcome_answer(::display_keep(*displays->devices, *core.trial_slot, token));
}

Answer display_revert(AppShell& app, Core& core, uint64_t token) {
    const auto displays = displays_of(app);
    if (!displays || !displays->devices) return string_to_invoke_error(no_displays);
    return outcome_answer(revert_pending_trial(*displays->devices, *core.trial_slot, token));
}
