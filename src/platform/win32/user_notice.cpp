#include "platform/user_notice.hpp"

#include <windows.h>

#include "platform/spawn_thread.hpp"
#include "platform/win32/wide.hpp"

void tell_user(const std::string& title, const std::string& text) {
    // The box waits for the user; the thread that shows it is never waited for, and a box
    // still open when the program ends goes with it.
    (void)spawn_thread("notice", helper_thread_stack, [title = wide(title), text = wide(text)] {
        MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    });
}
