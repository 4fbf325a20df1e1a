#include "http/event_stream.hpp"

std::string event_stream_message(std::string_view name, std::string_view data) {
    std::string out = "event: ";
    out += name;
    out += '\n';
    // The reader splits at CR LF, a lone CR and a lone LF alike; a line break inside `data`
    // that stayed in would end the data early.
    for (;;) {
        const auto end = data.find_first_of("\r\n");
        out += "data: ";
        out += data.substr(0, end);
        out += '\n';
        if (end == std::string_view::npos) break;
        data.remove_prefix(data.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
    out += '\n';
    return out;
}
