// The simulated display adapters and their modes. A change that Windows' test would refuse
// (a mode the display doesn't list, or one of its refusals) is refused; every change call,
// test or not, is kept in the world's record.
#pragma once
#include <memory>

#include "platform/display_devices.hpp"
#include "platform/sim/world.hpp"

class SimDisplayDevices : public DisplayDevices {
public:
    explicit SimDisplayDevices(std::shared_ptr<SimWorld> world) : world_(std::move(world)) {}
    bool adapter(uint32_t index, DisplayDeviceRecord& record) override;
    bool mode(std::u16string_view device, uint32_t number, DevMode& mode) override;
    int32_t change(std::u16string_view device, const DevMode& mode, uint32_t flags) override;

private:
    std::shared_ptr<SimWorld> world_;
};
