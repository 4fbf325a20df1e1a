// The reading of the world file's members, shared by the parts of the sim that own them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <expected>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The text as JSON, or the sentence saying why it is none: it must be one object, which the
// sentence calls `what` ("the world").
std::expected<nlohmann::json, std::string> parse_json_object(std::string_view text, std::string_view what);

// The world file's text as JSON, or the sentence saying why it is none.
inline std::expected<nlohmann::json, std::string> parse_world(std::string_view text) {
    return parse_json_object(text, "the world");
}

// Reads parts of the world file, keeping the first fault it meets; once there is one, the
// values it answers are placeholders that nobody uses.
class WorldReader {
public:
    const std::optional<std::string>& fault() const { return fault_; }

    void fail(const std::string& where, const std::string& what) {
        if (!fault_) fault_ = where + ": " + what;
    }

    bool object(const nlohmann::json& value, const std::string& where,
                std::initializer_list<std::string_view> known) {
        if (!value.is_object()) {
            fail(where, "needs an object");
            return false;
        }
        for (const auto& [key, member] : value.items())
            if (std::ranges::find(known, key) == known.end()) fail(where, "has no member \"" + key + "\"");
        return true;
    }

    bool array(const nlohmann::json& value, const std::string& where) {
        if (value.is_array()) return true;
        fail(where, "needs an array");
        return false;
    }

    int64_t integer(const nlohmann::json& value, const std::string& where, int64_t low, int64_t high) {
        const std::string range = "needs a whole number from " + std::to_string(low) + " to " +
                                  std::to_string(high);
        if (!value.is_number_integer()) {
            fail(where, range);
            return low;
        }
        // A number above what int64_t holds comes as unsigned only.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(high)) {
            fail(where, range);
            return low;
        }
        const int64_t number = value.get<int64_t>();
        if (number < low || number > high) {
            fail(where, range);
            return low;
        }
        return number;
    }

    int32_t status(const nlohmann::json& value, const std::string& where) {
        return static_cast<int32_t>(integer(value, where, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    }

    uint32_t level(const nlohmann::json& value, const std::string& where) {
        return static_cast<uint32_t>(integer(value, where, 0, std::numeric_limits<uint32_t>::max()));
    }

    bool boolean(const nlohmann::json& value, const std::string& where) {
        if (value.is_boolean()) return value.get<bool>();
        fail(where, "needs true or false");
        return false;
    }

    std::string text(const nlohmann::json& value, const std::string& where) {
        if (value.is_string()) return value.get<std::string>();
        fail(where, "needs a string");
        return {};
    }

private:
    std::optional<std::string> fault_;
};
