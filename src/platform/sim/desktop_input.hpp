// The input file that BRIVEL_SIM_INPUT names, carried out on the simulated desktop as its
// bytes arrive: one JSON object a line (desktop_world.hpp), each line once its newline has
// come. Its form is in docs/sim-world.md.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sim/live_desktop.hpp"

class DesktopInput {
public:
    // `log` hears of each faulty line, which is skipped: "BRIVEL_SIM_INPUT <path> line <n>: <fault>".
    DesktopInput(std::shared_ptr<LiveDesktop> desktop, std::string path, std::function<void(const std::string&)> log)
        : desktop_(std::move(desktop)), path_(std::move(path)), log_(std::move(log)) {}

    // The file's next bytes. Each line they complete is carried out, in order; what follows the
    // last newline waits for the rest of its line. A blank line is passed over.
    void add(std::string_view bytes);

private:
    void carry_out(std::string_view line);

    std::shared_ptr<LiveDesktop> desktop_;
    std::string path_;
    std::function<void(const std::string&)> log_;
    std::string partial_;  // the start of a line whose newline has not come yet
    int line_number_ = 0;
};
