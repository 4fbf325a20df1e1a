#include "platform/exit_signals.hpp"

namespace {
class NoExitSignals : public ExitSignalWatch {};
}  // namespace

std::expected<std::unique_ptr<ExitSignalWatch>, std::string> watch_exit_signals(std::function<void()>) {
    return std::make_unique<NoExitSignals>();
}

bool ctrl_c_ends_program() { return false; }
