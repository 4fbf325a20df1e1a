// The screen file that BRIVEL_SIM_SCREEN names: what the simulated screen shows, rewritten
// whole after every change. Its form is in docs/sim-world.md.
#pragma once
#include <memory>
#include <string>

#include "platform/files.hpp"
#include "platform/sim/world.hpp"

std::string screen_text(const SimScreen& screen);

class ScreenFile {
public:
    ScreenFile(std::shared_ptr<Files> files, std::string path)
        : files_(std::move(files)), path_(std::move(path)) {}

    // Through a temporary file beside it and a rename, so a reader never sees half a screen.
    void write(const SimScreen& screen) const;

private:
    std::shared_ptr<Files> files_;
    std::string path_;
};
