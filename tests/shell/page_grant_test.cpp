#include <gtest/gtest.h>

#include "shell/page_grant.hpp"

namespace {

TEST(PageGrant, FiveWindowActionsForTheTwoWindows) {
    struct Case {
        const char* label;
        const char* action;
        bool allowed;
    };
    const Case cases[] = {
        {"main", "minimize", true},        {"main", "toggleMaximize", true}, {"main", "startDragging", true},
        {"main", "close", true},           {"main", "hide", true},           {"crosshair", "minimize", true},
        {"crosshair", "startDragging", true},
        {"main", "maximize", false},       {"main", "unmaximize", false},    {"main", "show", false},
        {"main", "setSize", false},        {"main", "center", false},        {"crosshair", "maximize", false},
        {"main", "toggle_maximize", false}, {"main", "Minimize", false},     {"main", "", false},
        {"settings", "minimize", false},   {"", "minimize", false},          {"Main", "minimize", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.action);
        EXPECT_EQ(check_window_action(c.label, c.action).has_value(), c.allowed);
    }
    EXPECT_EQ(check_window_action("main", "maximize").error(), "The window action \"maximize\" is not allowed.");
    EXPECT_EQ(check_window_action("other", "hide").error(), "The window \"other\" may not use window actions.");
}

}  // namespace
