#include "platform/sim/live_desktop.hpp"

LiveDesktopState plausible_live_desktop() {
    LiveDesktopState desktop;
    const ScreenRect primary{0, 0, 2560, 1440};
    desktop.monitors = {{primary, 1.25}, {{2560, 0, 4480, 1080}, 1.0}};
    desktop.programs = {
        {1260, R"(C:\Windows\explorer.exe)"},
        {5120, R"(C:\Program Files\Brivel Hueloft\brivel-hueloft.exe)"},
        {6488, R"(C:\Program Files\Paperleaf\Paperleaf.exe)"},
        {7340, R"(C:\Games\Skyreach\Skyreach.exe)"},
        {812, R"(C:\Windows\System32\svchost.exe)", false},
    };
    desktop.desktop_window = 0x10010;
    desktop.shell_window = 0x10020;
    desktop.windows = {
        {0x10020, 1260, "Progman", primary, u"Program Manager"},
        {0x10030, 1260, "Shell_TrayWnd", ScreenRect{0, 1392, 2560, 1440}},
        {0x20400, 6488, "PaperleafMain", ScreenRect{200, 120, 1800, 1200}, u"Paperleaf - notes.txt"},
        {0x30700, 7340, "SkyreachWindow", ScreenRect{2560, 0, 4480, 1080}, u"Skyreach"},
        {0x40100, 5120, "BrivelHueloftMain", ScreenRect{660, 310, 1900, 1130}, u"Brivel Hueloft"},
    };
    // Whoever runs the program on Linux is working in its window, so that is the one in
    // front: previews of the look being edited show on the simulated screen.
    desktop.foreground = 0x40100;
    return desktop;
}
