/*
 * Shows a setting on trial until it is kept, reverted or timed out. The slot holds at most one
 * trial, and its token ties the keep, the revert and the timer to exactly that one. Each of them
 * first takes the trial out of the slot and touches the display only if it got it, so two of them
 * can't both end the same trial. The display is changed after the slot's lock is released, and
 * only a keep writes to the registry.
 */
#include "displays/display_trial.hpp"

#include <utility>

#include "base/concat.hpp"
#include "base/try.hpp"
#include "displays/current_setting.hpp"
#include "displays/display_change.hpp"
#include "settings/log.hpp"

namespace {
// Only a snapshot: the trial may end before the token is used, which take_trial then finds out.
std::optional<uint64_t> pending_token(TrialSlot& slot) {
    return slot.with([](const std::optional<DisplayTrial>& trial) -> std::optional<uint64_t> {
        if (!trial) return std::nullopt;
        return trial->token;
    });
}

// Whoever takes the trial out under the lock decides how it ends.
std::optional<DisplayTrial> take_trial(TrialSlot& slot, uint64_t token) {
    return slot.with([token](std::optional<DisplayTrial>& trial) -> std::optional<DisplayTrial> {
        // The token check shields a newer trial: when the timer of trial 4 fires while trial 5 is
        // in the slot, it gets nothing and 5 stands.
        if (!trial || trial->token != token) return std::nullopt;
        return std::exchange(trial, std::nullopt);
    });
}

// Without its timer a trial would stand until someone happened to end it, so it is undone
// at once and its token given back, as for any try that fails.
std::string undo_untimed_trial(DisplayDevices& devices, TrialSlot& slot, Guarded<uint64_t>& counter,
                               const DisplayTrial& trial) {
    (void)take_trial(slot, trial.token);
    // Taken back only while it is still the last one given. With this trial at 7 and the counter
    // at 7 it returns to 6; at 8 it stays, or 8 would be given out twice.
    counter.with([&](uint64_t& last) {
        if (last == trial.token) --last;
    });
    // If going back fails, that error replaces the sentence below, which would claim an undo that
    // didn't happen.
    if (auto back = apply_display_setting(devices, trial.device, trial.previous, 0); !back) return back.error();
    return "The change was undone: its 15-second safety timer couldn't be started.";
}
}  // namespace

// The payload of "display-reverted" is written from this shape, so a name changed here changes
// what the front end receives.
const RecordShape<DisplayTrial, 5>& record_shape(std::type_identity<DisplayTrial>) {
    static constexpr RecordShape<DisplayTrial, 5> shape{
        Missing::Fail,
        {member<&DisplayTrial::token>("token"), member<&DisplayTrial::device>("device"),
         member<&DisplayTrial::previous>("previous"), member<&DisplayTrial::applied>("applied"),
         member<&DisplayTrial::seconds>("seconds")},
    };
    return shape;
}

std::string_view outcome_name(TrialOutcome outcome) {
    switch (outcome) {
        case TrialOutcome::kept: return "kept";
        case TrialOutcome::reverted: return "reverted";
        case TrialOutcome::timed_out: return "timedOut";
    }
    return {};
}

std::string debug_text(const Setting& s) {
    return concat("Setting { mode: Mode { width: ", s.mode.width, ", height: ", s.mode.height, ", hz: ", s.mode.hz,
                  " }, stretch: ", s.stretch ? "true" : "false", " }");
}

std::expected<DisplayTrial, std::string> display_try(const TrialMachine& machine,
                                                     const std::shared_ptr<TrialSlot>& slot,
                                                     Guarded<uint64_t>& counter, const std::string& device,
                                                     const Setting& setting) {
    write_log_line(concat("display try ", device, " ", debug_text(setting)));
    DisplayDevices& devices = *machine.devices;
    // Must come before the current mode is read, or an unconfirmed setting would be recorded as
    // `previous`. From 1920 × 1080, trying 1280 × 960 and then 1024 × 768 still leads back to 1920
    // × 1080. If the undo fails, the new try ends here.
    if (const auto pending = pending_token(*slot)) (void)TRY(revert_pending_trial(devices, *slot, *pending));
    const auto previous = TRY(read_current_setting(devices, device));
    TRY(apply_display_setting(devices, device, setting, 0));

    // Drawn only once the change has gone through, so a refused setting uses up no token.
    const uint64_t token = counter.with([](uint64_t& last) { return ++last; });
    const DisplayTrial trial{device, previous.setting, setting, token, trial_seconds};
    // In the slot before the timer starts, so that the timer finds the trial however soon it
    // fires.
    slot->with([&](std::optional<DisplayTrial>& pending) { pending = trial; });

    // The callback runs after this call has returned, so it holds the slot's shared pointer
    // itself. It carries the token, not the trial, and must still win the trial from the slot.
    auto timer = machine.start_timer(std::chrono::seconds(trial_seconds),
                                     [devices = machine.devices, slot, events = machine.events, token] {
                                         run_trial_revert_timer(*devices, *slot, *events, token);
                                     });
    if (!timer) return std::unexpected(undo_untimed_trial(devices, *slot, counter, trial));
    return trial;
}

std::expected<TrialOutcome, std::string> display_keep(DisplayDevices& devices, TrialSlot& slot, uint64_t token) {
    // Taking the trial out disarms the timer: if it fires while the setting is being stored, it
    // finds nothing to undo.
    const auto trial = take_trial(slot, token);
    if (!trial) return std::unexpected("That change already timed out and was undone.");
    // The mode is already on screen; it is applied again for the registry flag, which the try left
    // out.
    TRY(apply_display_setting(devices, trial->device, trial->applied, cds_update_registry));
    return TrialOutcome::kept;
}

std::expected<TrialOutcome, std::string> revert_pending_trial(DisplayDevices& devices, TrialSlot& slot,
                                                              uint64_t token) {
    const auto trial = take_trial(slot, token);
    // A trial already gone is an outcome and not an error, so display_try can carry on after it.
    if (!trial) return TrialOutcome::timed_out;
    TRY(apply_display_setting(devices, trial->device, trial->previous, 0));
    return TrialOutcome::reverted;
}

void run_trial_revert_timer(DisplayDevices& devices, TrialSlot& slot, FrontEndEvents& events, uint64_t token) {
    const auto trial = take_trial(slot, token);
    // Nothing cancels the timer when a trial is kept or reverted, so it still fires and ends here,
    // without a log line or an event.
    if (!trial) return;
    (void)apply_display_setting(devices, trial->device, trial->previous, 0);
    write_log_line(concat("display change timed out, reverted ", trial->device));
    events.emit("display-reverted", to_compact_json(*trial));
}

// The changed mode would outlive the process while its timer would not, so a trial still open is
// undone on the way out. No trial, or one that ends meanwhile, is fine.
void revert_trial_at_exit(DisplayDevices& devices, TrialSlot& slot) {
    if (const auto pending = pending_token(slot)) (void)revert_pending_trial(devices, slot, *pending);
}
