// The desktop's top-level windows, asked about one question at a time as Windows answers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/foreground_probe.hpp"

class TopLevelWindows {
public:
    virtual ~TopLevelWindows() = default;
    // Every top-level window in the order in which Windows reports them.
    virtual std::vector<WindowHandle> enumerate() = 0;
    virtual bool visible(WindowHandle window) = 0;
    virtual WindowHandle owner(WindowHandle window) = 0;  // 0: none
    virtual int title_length(WindowHandle window) = 0;    // in UTF-16 units; 0 or less: none
    // The title as it fits a buffer of `buffer_units` units, its closing NUL included: the
    // units copied, without the NUL.
    virtual std::u16string title(WindowHandle window, int buffer_units) = 0;
    virtual uint32_t process_id(WindowHandle window) = 0;  // 0: none
};
