#include "http/json_body.hpp"

std::expected<nlohmann::json, std::string> parse_json_body(std::string_view body) {
    using nlohmann::json;
    bool too_deep = false;
    // The depth given with a container's start is the number of containers around it.
    auto bounded = [&too_deep](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && static_cast<std::size_t>(depth) >= max_json_body_depth) too_deep = true;
        return !too_deep;
    };
    json value = json::parse(body, bounded, /*allow_exceptions=*/false);
    if (too_deep)
        return std::unexpected("The request is nested deeper than " + std::to_string(max_json_body_depth) +
                               " levels.");
    if (value.is_discarded()) return std::unexpected(std::string("The request isn't valid JSON."));
    return value;
}
