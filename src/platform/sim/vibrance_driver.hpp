// The simulated NVIDIA driver.
#pragma once
#include <memory>

#include "platform/sim/world.hpp"
#include "platform/vibrance_driver.hpp"

// Answers the vibrance driver interface from a SimWorld that it shares with whoever passed it in
// and keeps alive through its own shared_ptr, so a change that one holder makes in that world is
// there for the others.
class SimVibranceDriver : public VibranceDriver {
public:
    explicit SimVibranceDriver(std::shared_ptr<SimWorld> world) : world_(std::move(world)) {}
    std::expected<void, DriverMissing> load() override;
    NvStatus initialize() override;
    std::optional<NvDisplayHandle> display_handle(uint32_t index) override;
    std::optional<std::string> display_name(NvDisplayHandle) override;
    std::expected<VibranceInfo, NvStatus> vibrance(NvDisplayHandle) override;
    NvStatus set_vibrance(NvDisplayHandle, uint32_t level) override;
    void release() override;

private:
    std::shared_ptr<SimWorld> world_;
};
