// The running processes and where their programs live.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ProcessEntry {
    uint32_t pid = 0;
    std::string exe_file;  // the program's file name as the process list gives it, no folder
    friend bool operator==(const ProcessEntry&, const ProcessEntry&) = default;
};

class ProcessList {
public:
    virtual ~ProcessList() = default;
    // The full path of the process's program; none when the process can't be opened or
    // won't tell (a protected process, one that has just ended).
    virtual std::optional<std::string> image_path(uint32_t pid) = 0;
    // Every process of a system snapshot, in its order; empty when no snapshot can be taken.
    virtual std::vector<ProcessEntry> snapshot() = 0;
};
