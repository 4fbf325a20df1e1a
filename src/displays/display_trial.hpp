// A display change on trial: made without being stored, and undone after its seconds by a
// timer of its own unless the user keeps it. At most one trial is pending, in the slot.
#pragma once
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/guarded.hpp"
#include "engine/front_end_events.hpp"
#include "platform/display_devices.hpp"
#include "settings/display_setting_json.hpp"

inline constexpr uint64_t trial_seconds = 15;

struct DisplayTrial {
    std::string device;  // as the front end gave it
    Setting previous;    // what a revert goes back to
    Setting applied;
    uint64_t token = 0;
    uint64_t seconds = trial_seconds;
    friend bool operator==(const DisplayTrial&, const DisplayTrial&) = default;
};

// Its JSON leads with the token: token, device, previous, applied, seconds.
const RecordShape<DisplayTrial, 5>& record_shape(std::type_identity<DisplayTrial>);

// Shared by the program's state and every timer that sleeps on it.
using TrialSlot = Guarded<std::optional<DisplayTrial>>;

enum class TrialOutcome { kept, reverted, timed_out };
// "kept", "reverted", "timedOut"
std::string_view outcome_name(TrialOutcome outcome);

// Setting { mode: Mode { width: 1920, height: 1080, hz: 144 }, stretch: false }
std::string debug_text(const Setting& setting);

// Runs `expire` on a thread of its own once `wait` has passed. The error says why no thread
// could be started.
using TimerStart =
    std::function<std::expected<void, std::string>(std::chrono::seconds wait, std::function<void()> expire)>;

// What a trial works on; its timer keeps a share of each.
struct TrialMachine {
    std::shared_ptr<DisplayDevices> devices;
    std::shared_ptr<FrontEndEvents> events;  // "display-reverted" goes out through it
    TimerStart start_timer;
};

// Logs the try, undoes a pending trial (on whichever display), reads the display's setting,
// makes the change unstored, draws the next token and leaves the trial in the slot with its
// timer started. On any failure no token is taken and no trial is left pending.
std::expected<DisplayTrial, std::string> display_try(const TrialMachine& machine,
                                                     const std::shared_ptr<TrialSlot>& slot,
                                                     Guarded<uint64_t>& counter, const std::string& device,
                                                     const Setting& setting);

// Kept: the pending trial of that token, applied again and stored in the registry. A trial
// taken out stays out, also when its change is refused.
std::expected<TrialOutcome, std::string> display_keep(DisplayDevices& devices, TrialSlot& slot, uint64_t token);

// Reverted: the pending trial of that token, put back to its previous setting; timedOut
// when the slot holds no trial of that token.
std::expected<TrialOutcome, std::string> revert_pending_trial(DisplayDevices& devices, TrialSlot& slot,
                                                              uint64_t token);

// The end of a trial's wait: when the slot still holds it, it is undone (a refusal is not
// looked at), logged and announced with "display-reverted". Any other token: nothing.
void run_trial_revert_timer(DisplayDevices& devices, TrialSlot& slot, FrontEndEvents& events, uint64_t token);

// The exit's undoing of a pending trial: silent, whatever comes of it.
void revert_trial_at_exit(DisplayDevices& devices, TrialSlot& slot);
