#include "platform/sim/world/world_reader.hpp"

std::expected<nlohmann::json, std::string> parse_json_object(std::string_view text, std::string_view what) {
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return std::unexpected(std::string("not JSON: ") + error.what());
    }
    if (!value.is_object()) return std::unexpected(std::string(what) + " needs a JSON object");
    return value;
}
