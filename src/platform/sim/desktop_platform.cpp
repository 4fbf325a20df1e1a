/*
 * Builds the desktop's parts on one simulated desktop. All six are given the same shared pointer,
 * so a change the caller scripts there, such as another window in front, is made on the desktop
 * they were all built on.
 */
#include "platform/sim/desktop_platform.hpp"

#include "platform/sim/foreground_probe.hpp"
#include "platform/sim/keyboard_state.hpp"
#include "platform/sim/overlay_window.hpp"
#include "platform/sim/process_list.hpp"
#include "platform/sim/raw_input.hpp"
#include "platform/sim/top_level_windows.hpp"

DesktopPlatform sim_desktop_platform(std::shared_ptr<LiveDesktop> desktop) {
    return DesktopPlatform{
        .foreground = std::make_shared<SimForegroundProbe>(desktop),
        .processes = std::make_shared<SimProcessList>(desktop),
        .keyboard = std::make_shared<SimKeyboardState>(desktop),
        .raw_input = std::make_shared<SimRawInput>(desktop),
        .overlay = std::make_shared<SimOverlayWindow>(desktop),
        .windows = std::make_shared<SimTopLevelWindows>(desktop),
    };
}
