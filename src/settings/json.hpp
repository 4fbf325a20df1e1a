// JSON values and the one strict parser that every reader starts from.
#pragma once
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;                // objects sorted by key: the value-tree form
using OrderedJson = nlohmann::ordered_json; // objects in insertion order: the text forms

// config.json refuses a key given twice; command arguments keep the last one.
enum class RepeatedKeys { Fail, LastWins };

// Hostile input must not be able to nest its way to an exhausted stack.
inline constexpr std::size_t max_json_depth = 128;

// Parses exactly one JSON value with nothing but JSON white space around it. Integer and
// float tokens stay apart (100 is an integer, 100.0 and 1e2 are floats). A text that starts
// with a byte-order mark is refused. With RepeatedKeys::Fail, a key that occurs twice in one
// object is kept with a discarded value (`is_discarded()`), so that a record reader that
// knows the key refuses it while one that skips the key is not troubled by it.
std::expected<Json, std::string> parse_json(std::string_view text, RepeatedKeys repeated);
