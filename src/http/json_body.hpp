// A request body that carries JSON, parsed with a bound on its nesting, so that a hostile
// body cannot exhaust the stack of whatever walks the value later.
#pragma once
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

inline constexpr std::size_t max_json_body_depth = 128;

// Exactly one JSON value with nothing but white space around it; a key given twice keeps
// its last value. The error is a sentence for the user.
std::expected<nlohmann::json, std::string> parse_json_body(std::string_view body);
