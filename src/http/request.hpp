// HTTP/1.1 requests as the server reads them: the head parsed strictly, with limits, so that
// a hostile or broken client is refused before it can make the server hold much.
#pragma once
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Header {
    std::string name;  // in a request: lower case
    std::string value;
};

struct Request {
    std::string method;
    std::string target;
    int minor_version = 1;  // HTTP/1.<minor_version>
    std::vector<Header> headers;
    std::string body;

    // The value of the first header of that name (lower case); none when there is none.
    std::optional<std::string_view> header(std::string_view name) const;
    // How many headers of that name (lower case) the request has.
    std::size_t header_count(std::string_view name) const;
};

struct RequestLimits {
    std::size_t max_line = 8 * 1024;   // the request line, and each header line
    std::size_t max_head = 32 * 1024;  // the whole head, up to and without its blank line
    std::size_t max_headers = 100;
    std::size_t max_body = 1024 * 1024;
};

// A refusal is the status to answer with: 400 for a malformed head, 414 for an overlong
// request line, 431 for overlong or too many header lines, 505 for an HTTP version other
// than 1.0 or 1.1.
//
// `head` is everything before the blank line that ends it, CR LF separated; a bare CR or LF,
// a folded header line or white space before a header's colon is malformed, since each can
// make two readers see two different requests.
std::expected<Request, int> parse_request_head(std::string_view head, const RequestLimits& limits);

// The length of the body that the head announces (0 when it announces none); refused with
// 400 for a malformed or contradictory Content-Length, 413 when it is over the limit, and
// 501 for a Transfer-Encoding, which this server does not take.
std::expected<std::size_t, int> body_length(const Request& request, const RequestLimits& limits);

// Whether a header's comma-separated list holds the token, ignoring case and any
// parameters after ";" ("Connection: keep-alive, Upgrade" holds "upgrade").
bool has_token(std::string_view list, std::string_view token);

// Whether the request's Accept-Encoding takes the content coding ("br"): named in the list,
// and not with a weight of zero ("br;q=0" refuses it).
bool accepts_encoding(const Request& request, std::string_view coding);
