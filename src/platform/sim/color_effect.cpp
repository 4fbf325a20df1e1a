/*
 * Plays the magnifier on the simulated world's state. Each call works out its answer from the
 * scripted errors, records the attempt, and changes the state only when nothing refused it.
 * initialize must succeed before set_effect or set_transform can; uninitialize takes the machine
 * back to needing a new start.
 */
#include "platform/sim/color_effect.hpp"

namespace {
// The refusal a set meets: not started, or the one the machine was scripted with.
std::optional<WinError> refusal(const SimState& state, const std::optional<WinError>& scripted) {
    // The missing start is checked first, so a scripted error shows only once the magnifier runs.
    if (!state.effect_started) return color_effect_not_started;
    return scripted;
}
}  // namespace

std::expected<void, WinError> SimColorEffect::initialize() {
    return world_->with([](SimState& state) -> std::expected<void, WinError> {
        const auto error = state.machine.effect_init_error;
        // Recorded before the error returns, so a failed start is in the record too, marked as
        // failed.
        state.record.add(EffectStart{!error});
        if (error) return std::unexpected(*error);
        state.effect_started = true;
        return {};
    });
}

std::expected<void, WinError> SimColorEffect::set_effect(const std::array<float, 25>& matrix) {
    return world_->with([&](SimState& state) -> std::expected<void, WinError> {
        const auto error = refusal(state, state.machine.effect_error);
        state.record.add(EffectWrite{matrix, !error});
        if (error) return std::unexpected(*error);
        state.effect = matrix;
        return {};
    });
}

std::expected<void, WinError> SimColorEffect::set_transform(float level, int32_t x, int32_t y) {
    return world_->with([&](SimState& state) -> std::expected<void, WinError> {
        const auto error = refusal(state, state.machine.transform_error);
        const ZoomTransform transform{level, x, y};
        state.record.add(TransformWrite{transform, !error});
        if (error) return std::unexpected(*error);
        state.transform = transform;
        return {};
    });
}

void SimColorEffect::uninitialize() {
    world_->with([](SimState& state) {
        state.record.add(EffectStop{});
        // The effect and the zoom live only as long as the magnifier that set them.
        state.effect_started = false;
        state.effect.reset();
        // A fresh ZoomTransform replaces the old one, so the last level and offsets don't reach
        // the next start.
        state.transform = {};
    });
}

ScreenSize SimColorEffect::primary_screen_size() {
    return world_->with([](SimState& state) { return state.machine.screen; });
}
