// Windows' own top-level windows.
#pragma once
#include "platform/top_level_windows.hpp"

class Win32TopLevelWindows : public TopLevelWindows {
public:
    std::vector<WindowHandle> enumerate() override;
    bool visible(WindowHandle window) override;
    WindowHandle owner(WindowHandle window) override;
    int title_length(WindowHandle window) override;
    std::u16string title(WindowHandle window, int buffer_units) override;
    uint32_t process_id(WindowHandle window) override;
};
