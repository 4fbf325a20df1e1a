// The desktop seams on a simulated desktop that the caller keeps to script it.
#pragma once
#include <memory>

#include "platform/desktop_platform.hpp"
#include "platform/sim/live_desktop.hpp"

DesktopPlatform sim_desktop_platform(std::shared_ptr<LiveDesktop> desktop);
