// The simulated desktop's running programs.
#pragma once
#include <memory>

#include "platform/process_list.hpp"
#include "platform/sim/live_desktop.hpp"

class SimProcessList : public ProcessList {
public:
    explicit SimProcessList(std::shared_ptr<LiveDesktop> desktop) : desktop_(std::move(desktop)) {}
    std::optional<std::string> image_path(uint32_t pid) override;
    // The file name is the last part of each program's path, as Windows' snapshot holds it.
    std::vector<ProcessEntry> snapshot() override;

private:
    std::shared_ptr<LiveDesktop> desktop_;
};
