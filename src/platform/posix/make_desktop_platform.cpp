// Linux has no window in front to watch: the program runs on a simulated desktop.
#include "platform/desktop_platform.hpp"
#include "platform/sim/desktop_platform.hpp"

DesktopPlatform make_desktop_platform() {
    return sim_desktop_platform(std::make_shared<LiveDesktop>(plausible_live_desktop()));
}
