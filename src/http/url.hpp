// The parts of a request target: its path, its query and their percent escapes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The text with each "%" and two hex digits turned into that byte; none when a "%" is not
// followed by two hex digits. A "+" stays a "+": only form bodies use it for a space.
std::optional<std::string> percent_decode(std::string_view text);

struct Target {
    std::string_view path;   // up to the first "?"
    std::string_view query;  // after the first "?"; empty when there is none
};
Target split_target(std::string_view target);

// The decoded value of the first "name=value" piece of the "&"-separated query whose decoded
// name is `name` (a piece without "=" has an empty value); none when there is no such
// piece or its value has a broken escape.
std::optional<std::string> query_value(std::string_view query, std::string_view name);
