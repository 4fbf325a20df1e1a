// The simulated desktop's raw input: the records a test queues, handed over in order.
#pragma once
#include <memory>

#include "platform/raw_input.hpp"
#include "platform/sim/live_desktop.hpp"

class SimRawInput : public RawInput {
public:
    explicit SimRawInput(std::shared_ptr<LiveDesktop> desktop) : desktop_(std::move(desktop)) {}
    // Waits for records until the desktop's raw input says the loop ends.
    std::expected<void, RawInputFailure> listen(const std::function<void()>& listening,
                                                const std::function<void(const RawInputRecord&)>& record) override;

private:
    std::shared_ptr<LiveDesktop> desktop_;
};
