// The front end's events through the shell: every page of the application hears them.
#pragma once
#include "engine/front_end_events.hpp"
#include "shell/app_shell.hpp"

class ShellEvents : public FrontEndEvents {
public:
    explicit ShellEvents(AppShell& app) : app_(app) {}
    void emit(std::string_view event, std::string_view payload_json) override;

private:
    AppShell& app_;
};
