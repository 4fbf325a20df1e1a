// JSON values and the one strict reader that every reader starts from: config.json and the
// commands' arguments alike.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;                // objects sorted by key: the value-tree form
using OrderedJson = nlohmann::ordered_json; // objects in insertion order: the text forms

// config.json refuses a key given twice; command arguments keep the last one.
enum class RepeatedKeys { Fail, LastWins };

// A value as compact text, members in the value's own order. Text that is not UTF-8 is
// written with U+FFFD in its place instead of failing the whole answer.
template <class Value>
    requires std::same_as<Value, Json> || std::same_as<Value, OrderedJson>
std::string compact_text(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Hostile input must not be able to nest its way to an exhausted stack.
inline constexpr std::size_t max_json_depth = 128;

struct JsonError {
    enum class Kind { Malformed, TooDeep };
    Kind kind;
    std::string what;  // where and what, for a test or a log: "byte 12: a string is not closed"
};

// Parses exactly one JSON value (RFC 8259) with nothing but JSON white space around it; a
// NUL byte, a byte-order mark or any other byte outside the grammar fails the text. Integer
// and float tokens stay apart (100 is an integer, 100.0 and 1e2 are floats).
//
// Some well-formed texts name values that nothing can hold: a number beyond the range of a
// double (1e999), a string with a lone surrogate escape ("\ud800"). They fail only the
// reader that reads them: each stands in the tree as an unreadable value (`is_unreadable`),
// which no record reader takes and which one that skips its member never sees. A key with a
// lone surrogate holds U+FFFD in its place, which no reader's key matches.
//
// With RepeatedKeys::Fail, a key that occurs twice in one object is kept with a discarded
// value (`is_discarded()`), so that a record reader that knows the key refuses it while one
// that skips the key is not troubled by it.
std::expected<Json, JsonError> parse_json(std::string_view text, RepeatedKeys repeated);

// Whether the value is one that the text names but nothing can hold (see parse_json).
bool is_unreadable(const Json& value);
// The token of an unreadable value as the text wrote it (cut when long), with why it cannot
// be read: "1e999 (out of range)".
std::string describe_unreadable(const Json& value);
