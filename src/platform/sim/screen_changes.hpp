// The simulated screen's changes: the world's watcher sees each once, when it is whole.
#pragma once
#include <memory>

#include "platform/screen_changes.hpp"
#include "platform/sim/world.hpp"

class SimScreenChanges : public ScreenChanges {
public:
    explicit SimScreenChanges(std::shared_ptr<SimWorld> world) : world_(std::move(world)) {}
    void begin() override { world_->begin_change(); }
    void end() override { world_->end_change(); }

private:
    std::shared_ptr<SimWorld> world_;
};
