// The colour-apply thread "color": the one thread that changes the screen's colours. It owns
// the magnifier (colour filter and zoom), the displays' gamma ramps and NVIDIA vibrance, takes
// what to show from its channel, animates boost fades and zoom changes, writes only what
// changed, and puts everything back on a Restore.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "color/color_matrix.hpp"
#include "engine/color_channel.hpp"
#include "engine/color_msg.hpp"
#include "engine/display_ramps.hpp"
#include "engine/engine_status.hpp"
#include "engine/nvidia_vibrance.hpp"
#include "platform/platform.hpp"

// While something animates, the thread ticks at least this often.
inline constexpr std::chrono::milliseconds animation_wait{8};

// The thread's state and its steps, so that they can also be driven one at a time.
class ColorThread {
public:
    // Uses the platform's gamma ramps, colour effect, vibrance driver, clock and, where the
    // machine has them, its screen changes.
    ColorThread(const Platform& platform, std::shared_ptr<SharedEngineStatus> status);

    // Starts the magnifier, keeps the displays whose ramps can be read, starts NVIDIA
    // vibrance, and reports each in the status and the log.
    void start();

    // A fade or a zoom has not reached its target yet.
    bool animating() const;

    // After a wait without limit: the time spent idle is no step of any animation.
    void end_idle();

    // The messages of one batch, in order, so the last of each kind wins. True when the
    // batch ended with a Restore: the screen is back as Windows had it and the reply is
    // answered; the thread ends then.
    bool handle(std::vector<ColorMsg> batch);

    // One step of the animations, then whatever changed goes to Windows: zoom, colour
    // filter, gamma ramps, vibrance, in that order.
    void tick();

private:
    void take(const color_msg::Apply& apply);
    void take(const color_msg::Zoom& zoom);
    void restore(RestoreReplySender reply);
    void show_zoom();
    void show_matrix(const ColorMatrix& matrix);
    void show_curve(const std::optional<ToneCurve>& curve);
    void show_vibrance();

    std::shared_ptr<ColorEffect> effect_;
    std::shared_ptr<VibranceDriver> vibrance_driver_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<ScreenChanges> screen_changes_;
    std::shared_ptr<SharedEngineStatus> status_;
    DisplayRamps ramps_;
    std::optional<NvidiaState> nvidia_;
    bool filter_available_ = false;

    // What the messages asked for.
    Look look_;
    std::optional<BoostLook> boost_;  // kept through its fade-out
    float fade_ = 0.0f;
    float fade_target_ = 0.0f;
    bool use_gamma_ = false;
    float zoom_ = 1.0f;
    float zoom_target_ = 1.0f;
    bool zoom_smooth_ = true;

    // What Windows and the driver were last given.
    float zoom_shown_ = 1.0f;
    std::optional<ColorMatrix> matrix_shown_;
    bool vibrance_given_ = false;
    std::optional<uint8_t> vibrance_shown_;  // none: off, every display at its own level

    Clock::TimePoint last_tick_{};
};

// Start-up, then batches of messages and ticks until a Restore was handled or the channel
// closed. A closed channel ends it without restoring anything.
void run_color_thread(const Platform& platform, ColorReceiver& receiver,
                      std::shared_ptr<SharedEngineStatus> status);

// The thread's entry. The receiver goes with the thread, so later sends fail and are dropped.
void color_thread_main(Platform platform, ColorReceiver receiver,
                       std::shared_ptr<SharedEngineStatus> status);
