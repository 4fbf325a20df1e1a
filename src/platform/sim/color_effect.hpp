// The simulated magnifier: its colour effect and zoom.
#pragma once
#include <memory>

#include "platform/color_effect.hpp"
#include "platform/sim/world.hpp"

// Keeps no state of its own beyond the shared world: whether it was started, its matrix and its
// zoom lie there, so two objects on one world act as the same magnifier.
class SimColorEffect : public ColorEffect {
public:
    explicit SimColorEffect(std::shared_ptr<SimWorld> world) : world_(std::move(world)) {}
    std::expected<void, WinError> initialize() override;
    std::expected<void, WinError> set_effect(const std::array<float, 25>& matrix) override;
    std::expected<void, WinError> set_transform(float level, int32_t x, int32_t y) override;
    void uninitialize() override;
    ScreenSize primary_screen_size() override;

private:
    std::shared_ptr<SimWorld> world_;
};
