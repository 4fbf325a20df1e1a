// The processes that this program started to show its own windows (the main window's
// browser). A window of one of them is the program's own, whatever that process's exe.
#pragma once
#include <cstdint>
#include <vector>

#include "base/guarded.hpp"

class OwnProcesses {
public:
    void add(uint32_t pid);
    // Called once the process has ended but before its id is given back to the system (the
    // process reaped, its handle closed), so that a later, unrelated process with the same
    // id never counts as the program's own.
    void remove(uint32_t pid);
    bool contains(uint32_t pid) const;

private:
    mutable Guarded<std::vector<uint32_t>> pids_;
};
