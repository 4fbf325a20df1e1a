/*
 * Keeps what the messages asked for apart from what Windows and the driver were last given, and
 * moves the second towards the first. start() must come first, as it finds out which outputs can
 * be used. After that handle() only records targets, and tick() steps the animations and writes
 * the differences. A Restore is the exception: handle() undoes the outputs at once and tells its
 * caller to stop. Outcomes go into the shared status.
 */
#include "engine/color_thread.hpp"

#include <algorithm>
#include <cmath>

#include "base/concat.hpp"
#include "color/boost_fade.hpp"
#include "color/vibrance_split.hpp"
#include "engine/zoom_transform.hpp"
#include "settings/log.hpp"

namespace {
// Closer than this to its target, a fade or zoom has arrived.
constexpr float arrived = 0x1p-23f;
// The time of a whole fade from 0 to 1: a step of 0.008 s moves it by 0.05, so it takes about 20
// of them.
constexpr float fade_seconds = 0.16f;
// The whole range of zoom, 1 to 4, takes this long.
constexpr float zoom_range = 3.0f;
constexpr float zoom_seconds = 0.12f;
// A tick that comes late still moves an animation by at most this much time, and one that
// comes early by at least this much, so that fades keep their pace.
constexpr float shortest_step = 0.004f;
constexpr float longest_step = 0.05f;

// Stops at the target instead of passing it: 0.98 towards 1 by 0.05 gives 1.
float step_towards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
}  // namespace

ColorThread::ColorThread(const Platform& platform, std::shared_ptr<SharedEngineStatus> status)
    : effect_(platform.color_effect),
      vibrance_driver_(platform.vibrance_driver),
      clock_(platform.clock),
      screen_changes_(platform.screen_changes),
      status_(std::move(status)),
      ramps_(platform.gamma_ramps) {}

void ColorThread::start() {
    const auto started = effect_->initialize();
    // While this is false, ticks and the restore leave both the colour filter and the zoom alone.
    filter_available_ = started.has_value();
    std::optional<std::string> filter_error;
    if (!started) {
        filter_error = concat("Windows' color filter didn't start (error ", started.error(), ").");
        write_log_line(concat("magnifier init failed: ", *filter_error));
    }
    status_->with([&](EngineStatus& s) {
        s.filter_ok = filter_available_;
        s.filter_error = filter_error;
    });

    write_log_line(concat("gamma ramps readable on ", ramps_.start(), " display(s)"));

    if (auto nvidia = start_nvidia_vibrance(vibrance_driver_)) {
        auto displays = vibrance_status_list(nvidia->targets());
        write_log_line(concat("nvidia vibrance: ", fmt_nv_displays(displays)));
        status_->with([&](EngineStatus& s) { s.nvidia = std::move(displays); });
        nvidia_ = std::move(*nvidia);
    } else {
        write_log_line(concat("no nvidia vibrance: ", nvidia.error()));
        status_->with([&](EngineStatus& s) { s.nvidia_error = nvidia.error(); });
    }
    // Taken last, so the time start-up needed counts in no animation step.
    last_tick_ = clock_->now();
}

bool ColorThread::animating() const {
    // The same tolerance as in tick(): a stricter one here would keep the thread waking for a fade
    // difference that tick() no longer moves.
    return std::abs(fade_ - fade_target_) > arrived || std::abs(zoom_ - zoom_target_) > arrived;
}

void ColorThread::end_idle() { last_tick_ = clock_->now(); }

bool ColorThread::handle(std::vector<ColorMsg> batch) {
    for (ColorMsg& message : batch) {
        if (const auto* apply = std::get_if<color_msg::Apply>(&message)) {
            take(*apply);
        } else if (const auto* zoom = std::get_if<color_msg::Zoom>(&message)) {
            take(*zoom);
        } else {
            restore(std::move(std::get<color_msg::Restore>(message).reply));
            // Leaves at once, so no later message can change what was just restored.
            return true;
        }
    }
    return false;
}

void ColorThread::take(const color_msg::Apply& apply) {
    look_ = apply.look;
    use_gamma_ = apply.use_gamma;
    if (apply.boost) {
        // A new boost takes over at the fade reached so far: one that replaces another at 0.6 goes
        // on from 0.6, not from 0.
        boost_ = apply.boost;
        fade_target_ = 1.0f;
    } else {
        // The setup stays until it has faded out.
        fade_target_ = 0.0f;
    }
    if (!apply.smooth) fade_ = fade_target_;
}

void ColorThread::take(const color_msg::Zoom& zoom) {
    // Clamped before it becomes the target, so a request for 6 animates to 4 and stops there.
    zoom_target_ = std::clamp(zoom.level, 1.0f, 4.0f);
    zoom_smooth_ = zoom.smooth;
    if (!zoom.smooth) zoom_ = zoom_target_;
}

void ColorThread::tick() {
    const Clock::TimePoint now = clock_->now();
    // A clock that has not moved on gives 0 here, which the clamp below raises to shortest_step.
    const float elapsed = now > last_tick_ ? std::chrono::duration<float>(now - last_tick_).count() : 0.0f;
    // After a gap of 0.3 s only 0.05 s count: a fade moves by 0.3125 and a zoom by 1.25 instead of
    // finishing in one jump.
    const float dt = std::clamp(elapsed, shortest_step, longest_step);
    last_tick_ = now;

    if (std::abs(fade_ - fade_target_) > arrived) fade_ = step_towards(fade_, fade_target_, dt / fade_seconds);
    // In the other case the zoom becomes exactly the target, which clears a remainder within the
    // tolerance and lets show_zoom() find nothing new.
    if (std::abs(zoom_ - zoom_target_) > arrived && zoom_smooth_)
        zoom_ = step_towards(zoom_, zoom_target_, zoom_range * dt / zoom_seconds);
    else
        zoom_ = zoom_target_;

    // Held to the end of the tick, so that all the writes below fall within one change.
    const ScreenChange change(screen_changes_.get());
    if (filter_available_) {
        show_zoom();
        show_matrix(fade_matrix(look_, boost_, fade_, use_gamma_));
    }
    // Outside the test above, because the ramps and vibrance work without the magnifier.
    show_curve(fade_curve(look_, boost_, fade_, use_gamma_));
    if (nvidia_) show_vibrance();

    // Comes after the writes, since this tick's matrix and curve are still worked out from the
    // boost.
    if (fade_target_ == 0.0f && fade_ <= 0.0f) boost_.reset();
}

void ColorThread::show_zoom() {
    if (zoom_ == zoom_shown_) return;
    auto error = set_zoom_transform(*effect_, zoom_);
    status_->with([&](EngineStatus& s) { s.zoom_error = std::move(error); });
    // Not retried until the zoom moves again: a refusal would only repeat itself.
    zoom_shown_ = zoom_;
}

void ColorThread::show_matrix(const ColorMatrix& matrix) {
    // Only a matrix that Windows took is remembered, so a refused one is tried again on the next
    // tick, unlike a refused zoom.
    if (matrix_shown_ == matrix) return;
    const auto set = effect_->set_effect(matrix);
    std::optional<std::string> error;
    if (set)
        matrix_shown_ = matrix;
    else
        error = concat("Windows refused the color filter (error ", set.error(), ").");
    status_->with([&](EngineStatus& s) { s.filter_error = std::move(error); });
}

void ColorThread::show_curve(const std::optional<ToneCurve>& curve) {
    // Without an outcome the status keeps the amount and error it had.
    if (auto outcome = ramps_.show(curve)) {
        status_->with([&](EngineStatus& s) {
            s.tone_amount = outcome->amount;
            s.tone_error = std::move(outcome->error);
        });
    }
}

void ColorThread::show_vibrance() {
    const std::optional<uint8_t> wanted = driver_vibrance(look_);
    // No level is a valid wish too, so vibrance_shown_ alone could not tell "off was given" from
    // "nothing given yet"; the flag makes the first call go through.
    if (vibrance_given_ && vibrance_shown_ == wanted) return;
    // While the program left vibrance alone the user may have changed a level in the driver.
    if (!vibrance_shown_) refresh_vibrance_levels(*nvidia_);
    auto error = apply_vibrance(*nvidia_, wanted.has_value(), wanted.value_or(0));
    auto displays = vibrance_status_list(nvidia_->targets());
    status_->with([&](EngineStatus& s) {
        s.nvidia = std::move(displays);
        s.nvidia_error = std::move(error);
    });
    // Recorded even when there was an error, so a refusal is not repeated until the wanted level
    // changes.
    vibrance_given_ = true;
    vibrance_shown_ = wanted;
}

void ColorThread::restore(RestoreReplySender reply) {
    // One change, shown whole before the reply lets the program end. Windows' refusals are
    // of no use here: the program is on its way out.
    {
        const ScreenChange change(screen_changes_.get());
        if (filter_available_) {
            (void)effect_->set_effect(identity_matrix());
            // zoom_shown_ is the last zoom tried, taken or refused; at 1 there is nothing to undo.
            if (zoom_shown_ != 1.0f) (void)set_zoom_transform(*effect_, 1.0f);
            effect_->uninitialize();
            // Keeps a later tick() from using the magnifier after it was shut down.
            filter_available_ = false;
            status_->with([](EngineStatus& s) { s.filter_ok = false; });
        }
        // The status goes back to full amount and no error only when the ramps report true;
        // otherwise it stays as it was.
        if (ramps_.restore()) {
            status_->with([](EngineStatus& s) {
                s.tone_amount = 1.0f;
                s.tone_error.reset();
            });
        }
        if (nvidia_) {
            (void)apply_vibrance(*nvidia_, false, 0);
            auto displays = vibrance_status_list(nvidia_->targets());
            status_->with([&](EngineStatus& s) { s.nvidia = std::move(displays); });
        }
    }
    reply.send();
}
