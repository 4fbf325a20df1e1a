// What a command answers: one JSON value, or the error sentence as the failure.
#pragma once
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

#include "settings/config.hpp"

using Answer = std::expected<nlohmann::ordered_json, std::string>;

// The settings commands' success: the whole settings record taken as the copy under the lock.
Answer reply_config(const Config& copy);

// A body's sentence, unchanged, as the command's failure.
inline std::unexpected<std::string> string_to_invoke_error(std::string sentence) {
    return std::unexpected(std::move(sentence));
}
