#include "engine/display_ramps.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/concat.hpp"
#include "color/display_ramp.hpp"

namespace {
// Windows may refuse a ramp that strays too far from the identity; a weaker version of the
// same curve is better than none, so the strengths go from strong to weak.
constexpr std::array<float, 5> strengths{1.0f, 0.75f, 0.5f, 0.3f, 0.15f};

std::optional<std::string> tone_error(float amount, const std::vector<std::string>& refused) {
    if (!refused.empty()) {
        std::string names;
        for (const auto& name : refused) names += (names.empty() ? "" : ", ") + name;
        return concat("Windows refused the tone curve on ", names, ".");
    }
    if (amount < 1.0f) {
        return concat("Windows limits how far the tone curve can go, so ",
                      std::lround(100.0f * amount), "% of it is on screen.");
    }
    return std::nullopt;
}
}  // namespace

std::size_t DisplayRamps::start() {
    for (auto& device : ramps_->attached()) {
        if (auto ramp = ramps_->read(device)) displays_.push_back({std::move(device), *ramp});
    }
    return displays_.size();
}

std::optional<ToneOutcome> DisplayRamps::show(const std::optional<ToneCurve>& curve) {
    if (shown_once_ && shown_ == curve) return std::nullopt;
    ToneOutcome outcome;
    if (curve)
        outcome = lay(*curve);
    else
        restore();
    shown_once_ = true;
    shown_ = curve;
    return outcome;
}

bool DisplayRamps::restore() {
    if (!changed_) return false;
    for (const auto& display : displays_) ramps_->write(display.device, display.baseline);
    changed_ = false;
    return true;
}

ToneOutcome DisplayRamps::lay(const ToneCurve& curve) {
    // Someone else may have changed a ramp while the displays showed their own: that is
    // the display's own ramp now.
    if (!changed_) {
        for (auto& display : displays_) {
            if (auto ramp = ramps_->read(display.device)) display.baseline = *ramp;
        }
    }
    float weakest = 1.0f;
    std::vector<std::string> refused;
    for (const auto& display : displays_) {
        const auto taken = std::ranges::find_if(strengths, [&](float strength) {
            return ramps_->write(display.device, build_display_ramp(curve, display.baseline, strength));
        });
        if (taken == strengths.end()) {
            weakest = 0.0f;
            refused.push_back(display.device.name);
        } else {
            weakest = std::min(weakest, *taken);
        }
    }
    changed_ = true;
    return {weakest, tone_error(weakest, refused)};
}
