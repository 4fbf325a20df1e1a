#include "platform/own_processes.hpp"

#include <algorithm>

void OwnProcesses::add(uint32_t pid) {
    const std::lock_guard lock(mutex_);
    pids_.push_back(pid);
}

void OwnProcesses::remove(uint32_t pid) {
    const std::lock_guard lock(mutex_);
    if (const auto found = std::ranges::find(pids_, pid); found != pids_.end()) pids_.erase(found);
}

bool OwnProcesses::contains(uint32_t pid) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::find(pids_, pid) != pids_.end();
}
