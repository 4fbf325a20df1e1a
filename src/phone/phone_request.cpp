#include "phone/phone_request.hpp"

#include <limits>

#include "base/ascii.hpp"
#include "base/text.hpp"
#include "http/url.hpp"
#include "shell/invoke_key.hpp"

namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

// The value of the first "&"-separated piece whose key is exactly `key`, taken as it stands:
// no percent-decoding, no "+" for a space.
std::optional<std::string_view> raw_query_value(std::string_view query, std::string_view key) {
    for (const std::string_view piece : split(query, "&")) {
        const std::size_t equals = piece.find('=');
        if (piece.substr(0, equals) != key) continue;
        return equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> PhoneHead::header(std::string_view name) const {
    for (const auto& pair : headers)
        if (pair.name == name) return pair.value;
    return std::nullopt;
}

std::optional<PhoneHead> parse_phone_head(std::string_view head) {
    if (!is_utf8(head)) return std::nullopt;
    const auto lines = split(head, "\r\n");
    const std::string_view request_line = lines.front();
    const std::size_t first_space = request_line.find(' ');
    if (first_space == std::string_view::npos) return std::nullopt;
    const std::size_t second_space = request_line.find(' ', first_space + 1);
    PhoneHead parsed;
    parsed.method = request_line.substr(0, first_space);
    parsed.target = request_line.substr(first_space + 1, second_space == std::string_view::npos
                                                             ? std::string_view::npos
                                                             : second_space - first_space - 1);
    parsed.headers = http_header_lines(std::span(lines).subspan(1));
    return parsed;
}

std::vector<Header> http_header_lines(std::span<const std::string_view> lines) {
    std::vector<Header> headers;
    for (const std::string_view line : lines) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        headers.push_back({ascii_lower(trim_white_space(line.substr(0, colon))), trim_white_space(line.substr(colon + 1))});
    }
    return headers;
}

uint64_t phone_content_length(const PhoneHead& head) {
    std::string_view value = head.header("content-length").value_or("");
    if (value.starts_with('+')) value.remove_prefix(1);
    if (value.empty()) return 0;
    uint64_t length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return 0;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (length > (std::numeric_limits<uint64_t>::max() - digit) / 10) return 0;
        length = length * 10 + digit;
    }
    return length;
}

bool carries_token(const PhoneHead& head, std::string_view token) {
    std::optional<std::string_view> candidate;
    if (head.target.find('?') != std::string::npos) candidate = raw_query_value(split_target(head.target).query, "t");
    // A wrong token in the query is never rescued by a right header.
    if (!candidate) candidate = head.header("x-brivel-token");
    return candidate && same_key(*candidate, token);
}
