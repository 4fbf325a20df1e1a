// The simulated displays' gamma ramps.
#pragma once
#include <memory>

#include "platform/gamma_ramps.hpp"
#include "platform/sim/world.hpp"

// Holds no ramps itself: they live in the world, so what one object writes, another on the same
// world can read.
class SimGammaRamps : public GammaRamps {
public:
    explicit SimGammaRamps(std::shared_ptr<SimWorld> world) : world_(std::move(world)) {}
    std::vector<DisplayDevice> attached() override;
    std::optional<Ramp> read(const DisplayDevice&) override;
    bool write(const DisplayDevice&, const Ramp&) override;

private:
    std::shared_ptr<SimWorld> world_;
};
