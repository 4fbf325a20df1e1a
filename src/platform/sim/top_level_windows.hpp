// The simulated desktop's windows, in the order of its list.
#pragma once
#include <memory>

#include "platform/sim/live_desktop.hpp"
#include "platform/top_level_windows.hpp"

class SimTopLevelWindows : public TopLevelWindows {
public:
    explicit SimTopLevelWindows(std::shared_ptr<LiveDesktop> desktop) : desktop_(std::move(desktop)) {}
    std::vector<WindowHandle> enumerate() override;
    bool visible(WindowHandle window) override;
    WindowHandle owner(WindowHandle window) override;
    int title_length(WindowHandle window) override;
    std::u16string title(WindowHandle window, int buffer_units) override;
    uint32_t process_id(WindowHandle window) override;

private:
    // What `ask` answers of the window, or `none` when there is no such window.
    template <class Ask, class Answer> Answer ask(WindowHandle window, Answer none, Ask&& ask_window);

    std::shared_ptr<LiveDesktop> desktop_;
};
