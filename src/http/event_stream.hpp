// Server-Sent Events: the text/event-stream messages that a browser's EventSource reads.
#pragma once
#include <string>
#include <string_view>

// "event: <name>", one "data: " line for each line of `data`, and the blank line that ends
// the message. `name` must hold no line break.
std::string event_stream_message(std::string_view name, std::string_view data);

// A comment line: readers ignore it, and writing it finds out whether the reader is still there.
inline constexpr std::string_view event_stream_keep_alive = ": keep-alive\n\n";
