/*
 * Runs a body through the shared JSON parser and turns a failure into one of two sentences, one
 * for too deep nesting and one for the rest.
 */
#include "http/json_body.hpp"

std::expected<Json, std::string> parse_json_body(std::string_view body) {
    auto value = parse_json(body, RepeatedKeys::LastWins);
    if (value) return std::move(*value);
    if (value.error().kind == JsonError::Kind::TooDeep)
        return std::unexpected("The request is nested deeper than " + std::to_string(max_json_depth) + " levels.");
    return std::unexpected(std::string("The request isn't valid JSON."));
}
