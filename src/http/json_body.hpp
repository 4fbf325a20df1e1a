// A request body that carries JSON, read by the program's one JSON reader, nesting bound
// included, so that a hostile body cannot exhaust the stack of whatever walks the value later.
#pragma once
#include <expected>
#include <string>
#include <string_view>

#include "base/json.hpp"

// Exactly one JSON value with nothing but white space around it; a key given twice keeps
// its last value. The error is a sentence for the user.
std::expected<Json, std::string> parse_json_body(std::string_view body);
