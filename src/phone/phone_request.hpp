// Reading one phone request: the head, its headers, the content length and the token, by
// the phone server's own rules (looser than the page host's: a phone browser is served
// whatever protocol version it names).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "http/request.hpp"

struct PhoneHead {
    std::string method;
    std::string target;
    std::vector<Header> headers;  // in the order of their lines; names in lower case

    // The value of the first header of that (lower-case) name.
    std::optional<std::string_view> header(std::string_view name) const;
};

// The head, the bytes before the first CR LF CR LF; none when it is not UTF-8 or its request
// line has no space, which the server treats as a head not yet complete.
std::optional<PhoneHead> parse_phone_head(std::string_view head);

// The (name, value) pairs of header lines: a line without ":" is skipped; the name is trimmed
// of white space and its letters A to Z lowered, the value only trimmed.
std::vector<Header> http_header_lines(std::span<const std::string_view> lines);

// The first Content-Length when it is an optional "+" and digits that fit 64 bits; else 0.
uint64_t phone_content_length(const PhoneHead& head);

// Whether the request carries the token: the first query piece with the key "t", else the
// first "x-brivel-token" header, compared byte for byte in time that does not depend on
// where they differ.
bool carries_token(const PhoneHead& head, std::string_view token);
