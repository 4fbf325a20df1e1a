/*
 * Copies the engine status while holding the lock around it.
 */
#include "engine/engine_status.hpp"

EngineStatus SharedEngineStatus::copy() const {
    std::lock_guard lock(mutex_);
    return status_;
}
