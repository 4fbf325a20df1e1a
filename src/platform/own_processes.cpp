/*
 * Keeps the ids in an unsorted list, reached only through pids_.with. An id added twice is stored
 * twice and remove takes out one entry, so contains stays true until the second remove.
 */
#include "platform/own_processes.hpp"

#include <algorithm>

void OwnProcesses::add(uint32_t pid) {
    pids_.with([&](std::vector<uint32_t>& pids) { pids.push_back(pid); });
}

void OwnProcesses::remove(uint32_t pid) {
    pids_.with([&](std::vector<uint32_t>& pids) {
        if (const auto found = std::ranges::find(pids, pid); found != pids.end()) pids.erase(found);
    });
}

bool OwnProcesses::contains(uint32_t pid) const {
    return pids_.with([&](const std::vector<uint32_t>& pids) { return std::ranges::find(pids, pid) != pids.end(); });
}
