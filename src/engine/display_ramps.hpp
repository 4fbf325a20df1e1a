// The displays' gamma ramps as the colour-apply thread drives them: each display's own
// starting ramp, with the tone curve laid over it.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color/tone_curve.hpp"
#include "platform/gamma_ramps.hpp"

// What the status says after the ramps were written or put back.
struct ToneOutcome {
    float amount = 1.0f;  // the weakest strength every display took; 0 when one took none
    std::optional<std::string> error;
    friend bool operator==(const ToneOutcome&, const ToneOutcome&) = default;
};

class DisplayRamps {
public:
    explicit DisplayRamps(std::shared_ptr<GammaRamps> ramps) : ramps_(std::move(ramps)) {}

    // Keeps the displays whose ramps Windows lets the program read, with those ramps as
    // their baselines; answers how many. The others are left alone for the program's life.
    std::size_t start();

    // Lays `curve` over every display, or puts the baselines back for none. Answers the new
    // status, or none when the curve is the one already shown and nothing was written.
    std::optional<ToneOutcome> show(const std::optional<ToneCurve>& curve);

    // Puts the baselines back if the program's ramps are on the displays; true if it did.
    bool restore();

private:
    struct Display {
        DisplayDevice device;
        Ramp baseline;
    };

    ToneOutcome lay(const ToneCurve& curve);

    std::shared_ptr<GammaRamps> ramps_;
    std::vector<Display> displays_;
    bool shown_once_ = false;
    std::optional<ToneCurve> shown_;  // what show() last had; none: the baselines
    bool changed_ = false;            // the program's ramps are on the displays
};
