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
        {0x10020, 1260, "Progman", primary},
        {0x10030, 1260, "Shell_TrayWnd", ScreenRect{0, 1392, 2560, 1440}},
        {0x20400, 6488, "PaperleafMain", ScreenRect{200, 120, 1800, 1200}},
        {0x30700, 7340, "SkyreachWindow", ScreenRect{2560, 0, 4480, 1080}},
    };
    desktop.foreground = 0x10020;
    return desktop;
}
