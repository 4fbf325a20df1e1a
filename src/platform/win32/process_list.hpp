// Windows' processes: a process's image path, and the Toolhelp process snapshot.
#pragma once
#include "platform/process_list.hpp"

class Win32ProcessList : public ProcessList {
public:
    std::optional<std::string> image_path(uint32_t pid) override;
    std::vector<ProcessEntry> snapshot() override;
};
