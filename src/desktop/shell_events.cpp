/*
 * Hands events to the shell unchanged; a failed emit is dropped.
 */
#include "desktop/shell_events.hpp"

void ShellEvents::emit(std::string_view event, std::string_view payload_json) {
    (void)app_.emit(event, payload_json);
}
