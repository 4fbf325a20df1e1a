/*
 * Checks and splits the text of a request head, and answers questions about its headers.
 * parse_request_head walks the head line by line through views into the caller's text and copies
 * out only what goes into the Request. Header names are lowered on the way in, which is what lets
 * header() and body_length compare them exactly. has_token and accepts_encoding take their lists
 * apart with take_until and trim and pass over items they do not know. Refusals travel up as
 * status codes in the error value.
 */
#include "http/request.hpp"

#include <algorithm>

#include "base/ascii.hpp"
#include "base/try.hpp"

namespace {

constexpr int bad_request = 400;
constexpr int uri_too_long = 414;
constexpr int headers_too_large = 431;
constexpr int version_not_supported = 505;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_token_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_token(std::string_view s) { return !s.empty() && std::ranges::all_of(s, is_token_char); }

// Visible ASCII only: a browser sends every other byte of a target percent-encoded.
bool is_target(std::string_view s) {
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c > 0x20 && c < 0x7F; });
}

bool is_value_char(char c) {
    // Compared unsigned: where char is signed, bytes from 0x80 up would be negative and fail the
    // test against 0x20, though they are let through.
    const auto b = static_cast<unsigned char>(c);
    return b == '\t' || (b >= 0x20 && b != 0x7F);
}

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the text before the first `separator`; the rest is what follows it.
std::string_view take_until(std::string_view& rest, char separator) {
    // Without a separator the whole text is the piece and the rest is empty, which is what ends
    // the loops built on this; "a," and "a" come out the same.
    const auto at = rest.find(separator);
    std::string_view piece = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    return piece;
}

std::expected<int, int> parse_version(std::string_view version) {
    if (version.size() != 8 || !version.starts_with("HTTP/") || !is_digit(version[5]) || version[6] != '.' ||
        !is_digit(version[7]))
        return std::unexpected(bad_request);
    // "HTTP/1.2" and "HTTP/2.0" are well formed but not spoken here, hence 505 and not 400.
    if (version[5] != '1' || version[7] > '1') return std::unexpected(version_not_supported);
    return version[7] - '0';
}

std::expected<Header, int> parse_header_line(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return std::unexpected(bad_request);
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trim(line.substr(colon + 1));
    // A space before the colon, or a line folded onto the one before, reads differently
    // to different servers: refused, so that no one in between sees another request.
    if (!is_token(name) || !std::ranges::all_of(value, is_value_char)) return std::unexpected(bad_request);
    Header header{std::string(name), std::string(value)};
    header.name = ascii_lower(header.name);
    return header;
}

// Whether a weight ("q=0.5") is zero, which refuses what it is attached to.
bool weight_is_zero(std::string_view parameters) {
    while (!parameters.empty()) {
        std::string_view value = take_until(parameters, ';');
        const std::string_view name = trim(take_until(value, '='));
        if (equal_ignoring_ascii_case(name, "q")) {
            value = trim(value);
            // "0", "0." and "0.000" are zero, "0.5" is not; a weight that is no number counts as
            // not zero.
            return value == "0" || (value.starts_with("0.") && value.find_first_not_of('0', 2) == value.npos);
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> Request::header(std::string_view name) const {
    auto it = std::ranges::find(headers, name, &Header::name);
    if (it == headers.end()) return std::nullopt;
    // The view points into this request's headers, so it must not outlive them or a change to
    // them.
    return it->value;
}

std::size_t Request::header_count(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::count(headers, name, &Header::name));
}

std::expected<Request, int> parse_request_head(std::string_view head, const RequestLimits& limits) {
    if (head.size() > limits.max_head) return std::unexpected(headers_too_large);
    auto next_line = [&head]() {
        const auto end = head.find("\r\n");
        std::string_view line = head.substr(0, end);
        head = end == std::string_view::npos ? std::string_view{} : head.substr(end + 2);
        return line;
    };
    const auto has_stray_break = [](std::string_view line) {
        return line.find_first_of("\r\n") != std::string_view::npos;
    };

    std::string_view line = next_line();
    if (line.size() > limits.max_line) return std::unexpected(uri_too_long);
    if (has_stray_break(line)) return std::unexpected(bad_request);
    Request request;
    // "GET /x HTTP/1.1" leaves "HTTP/1.1" in rest. Two spaces after the method give an empty
    // target, and anything behind the version makes it longer than eight characters: both end in
    // 400.
    std::string_view rest = line;
    request.method = take_until(rest, ' ');
    request.target = take_until(rest, ' ');
    if (!is_token(request.method) || !is_target(request.target)) return std::unexpected(bad_request);
    request.minor_version = TRY(parse_version(rest));

    while (!head.empty()) {
        line = next_line();
        // The count is compared before the line is added: with a limit of 100, the hundredth
        // header is taken and the next one refused.
        if (line.size() > limits.max_line || request.headers.size() == limits.max_headers)
            return std::unexpected(headers_too_large);
        if (has_stray_break(line)) return std::unexpected(bad_request);
        request.headers.push_back(TRY(parse_header_line(line)));
    }
    return request;
}

std::expected<std::size_t, int> body_length(const Request& request, const RequestLimits& limits) {
    constexpr int payload_too_large = 413;
    constexpr int not_implemented = 501;
    // Comes first, so a request that has a Content-Length as well is still refused.
    if (request.header("transfer-encoding")) return std::unexpected(not_implemented);

    std::optional<std::string_view> announced;
    // Goes through all headers, since header() would show only the first Content-Length and hide a
    // second that differs. Values are compared as text, so "5" and "05" count as different.
    for (const Header& header : request.headers) {
        if (header.name != "content-length") continue;
        if (header.value.empty() || !std::ranges::all_of(header.value, is_digit)) return std::unexpected(bad_request);
        // Two different lengths leave it open where this request ends and the next begins.
        if (announced && *announced != header.value) return std::unexpected(bad_request);
        announced = header.value;
    }
    if (!announced) return 0;

    std::string_view digits = *announced;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    std::size_t length = 0;
    for (char c : digits) {
        // With the limit at 1048576, "99999999" has reached 9999999 after seven digits, and the
        // eighth is not added.
        if (length > limits.max_body) break;  // stops before the number can overflow
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    if (length > limits.max_body) return std::unexpected(payload_too_large);
    return length;
}

bool has_token(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        std::string_view item = take_until(list, ',');
        if (equal_ignoring_ascii_case(trim(take_until(item, ';')), token)) return true;
    }
    return false;
}

bool accepts_encoding(const Request& request, std::string_view coding) {
    std::string_view list = request.header("accept-encoding").value_or("");
    std::optional<bool> wildcard;
    while (!list.empty()) {
        std::string_view parameters = take_until(list, ',');
        const std::string_view name = trim(take_until(parameters, ';'));
        // The coding's own entry decides at once, wherever "*" stands: for "br", the list "*;q=0,
        // br" accepts and "gzip, *;q=0" does not.
        if (equal_ignoring_ascii_case(name, coding)) return !weight_is_zero(parameters);
        if (name == "*") wildcard = !weight_is_zero(parameters);
    }
    return wildcard.value_or(false);
}
