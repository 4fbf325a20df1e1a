/*
 * Checks the parsing of a request head and the questions asked of the parsed request: how long its
 * body is, which tokens a header holds and whether an encoding is accepted. `parse_request_head`
 * takes the head without the blank line that ends it. Refusals come back as the HTTP status to
 * answer with, so the tables pair an input with a status.
 */
#include <gtest/gtest.h>

#include <string>

#include "http/request.hpp"

namespace {

// Small enough for short strings to cross: a line of 65 bytes or a fifth header is too much.
const RequestLimits limits{.max_line = 64, .max_head = 256, .max_headers = 4, .max_body = 1000};

TEST(RequestHead, ReadsMethodTargetVersionAndHeaders) {
    auto request = parse_request_head(
        "POST /ipc/state_get?x=1 HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nX-Brivel-Key:  \tabc: d \t\r\n"
        "Accept: a\r\naccept: b",
        limits);
    ASSERT_TRUE(request) << request.error();
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->target, "/ipc/state_get?x=1");
    EXPECT_EQ(request->minor_version, 1);
    EXPECT_EQ(request->header("host"), "127.0.0.1:8080");
    EXPECT_EQ(request->header("x-brivel-key"), "abc: d");  // names in lower case, values trimmed
    EXPECT_EQ(request->header("accept"), "a");             // the first of two
    // Both `accept` headers are kept, though `header` returns the first. Four is also the most
    // that `limits` allows.
    EXPECT_EQ(request->headers.size(), 4u);
    EXPECT_FALSE(request->header("origin"));

    // A request line alone, with no line end, is a whole head.
    auto old = parse_request_head("GET / HTTP/1.0", limits);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->minor_version, 0);
    EXPECT_TRUE(old->headers.empty());
}

TEST(RequestHead, RefusesMalformedAndOversizedHeads) {
    struct Case {
        std::string head;
        int status;
    };
    const Case cases[] = {
        {"", 400},
        {"GET", 400},
        {"GET /", 400},
        {"GET / HTTP/1.1 extra", 400},
        {"GET  / HTTP/1.1", 400},            // empty target
        {"GET / http/1.1", 400},
        {"GET / HTTP/1.10", 400},
        {"G(T / HTTP/1.1", 400},             // not a token
        {"GET /a\x7f HTTP/1.1", 400},        // a control byte in the target
        {"GET /\xc3\xa9 HTTP/1.1", 400},     // raw UTF-8: browsers escape it
        {"GET / HTTP/2.0", 505},
        {"GET / HTTP/1.2", 505},
        {"GET / HTTP/1.1\nHost: a", 400},    // a bare LF
        {"GET / HTTP/1.1\r\nHost: a\rb", 400},
        {"GET / HTTP/1.1\r\nHost : a", 400}, // white space before the colon
        {"GET / HTTP/1.1\r\nHost: a\r\n folded", 400},
        {"GET / HTTP/1.1\r\nno colon", 400},
        {"GET / HTTP/1.1\r\n: empty name", 400},
        {"GET / HTTP/1.1\r\nX: a\x01b", 400},
        {"GET /" + std::string(60, 'a') + " HTTP/1.1", 414},
        {"GET / HTTP/1.1\r\nX: " + std::string(70, 'a'), 431},
        {"GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5", 431},
        {"GET / HTTP/1.1\r\n" + std::string(300, 'a'), 431},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        auto request = parse_request_head(c.head, limits);
        ASSERT_FALSE(request);
        EXPECT_EQ(request.error(), c.status);
    }
    // Four headers are exactly the limit; the fifth above made the difference.
    EXPECT_TRUE(parse_request_head("GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4", limits));
    // Bytes above ASCII and a tab are allowed inside a header value, while the target refuses the
    // same raw UTF-8.
    EXPECT_TRUE(parse_request_head("GET / HTTP/1.1\r\nX: caf\xc3\xa9\tok", limits));
}

TEST(RequestBody, LengthComesFromOneClearContentLength) {
    struct Case {
        const char* headers;
        std::size_t length;  // when status is 0
        // 0 is no HTTP status, so it marks the cases that give a length.
        int status;
    };
    // 1000 is exactly `max_body`. The 26-digit number doesn't fit a `size_t` but is still well
    // formed, so it gets 413 like 1001 does, not 400. Equal repeated headers agree on a length; a
    // list inside one header is refused. Any `Transfer-Encoding` here gives 501, even beside a
    // valid length.
    const Case cases[] = {
        {"", 0, 0},
        {"Content-Length: 12", 12, 0},
        {"Content-Length: 0012", 12, 0},
        {"Content-Length: 1000", 1000, 0},
        {"Content-Length: 7\r\nContent-Length: 7", 7, 0},
        {"Content-Length: 1001", 0, 413},
        {"Content-Length: 99999999999999999999999999", 0, 413},
        {"Content-Length: 7\r\nContent-Length: 8", 0, 400},
        {"Content-Length: -1", 0, 400},
        {"Content-Length: +1", 0, 400},
        {"Content-Length: 1 2", 0, 400},
        {"Content-Length: 7, 7", 0, 400},
        {"Content-Length:", 0, 400},
        {"Transfer-Encoding: chunked", 0, 501},
        {"Content-Length: 5\r\nTransfer-Encoding: chunked", 0, 501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers);
        // The CR LF goes in only before headers, because without them it would leave an empty line
        // in the head.
        std::string head = std::string("POST / HTTP/1.1") + (*c.headers ? "\r\n" : "") + c.headers;
        auto request = parse_request_head(head, limits);
        // The head itself must parse, so that a refusal below can come only from `body_length`.
        ASSERT_TRUE(request);
        auto length = body_length(*request, limits);
        if (c.status == 0) {
            ASSERT_TRUE(length) << length.error();
            EXPECT_EQ(*length, c.length);
        } else {
            ASSERT_FALSE(length);
            EXPECT_EQ(length.error(), c.status);
        }
    }
}

TEST(RequestHeaders, TokensAndAcceptedEncodings) {
    // Tokens are compared whole and without regard to case, and parameters after a semicolon are
    // ignored.
    EXPECT_TRUE(has_token("keep-alive, Close", "close"));
    EXPECT_TRUE(has_token("close;x=1", "close"));
    EXPECT_FALSE(has_token("closed", "close"));
    EXPECT_FALSE(has_token("", "close"));

    struct Case {
        const char* accept_encoding;  // null: no header
        bool brotli;
    };
    // A weight of zero in any spelling refuses, while 0.001 still accepts. `*` stands for
    // encodings not named, so in the last case the explicit `br;q=0` wins over it.
    const Case cases[] = {
        {nullptr, false},
        {"gzip, deflate, br, zstd", true},
        {"gzip, deflate", false},
        {"BR", true},
        {"br;q=0.5", true},
        {"br ; q=0", false},
        {"br;q=0.000", false},
        {"br;q=0.001", true},
        {"brotli", false},
        {"*", true},
        {"*;q=0", false},
        {"gzip, *;q=0.1, br;q=0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accept_encoding ? c.accept_encoding : "(none)");
        Request request;
        // The name is in lower case, as the parser would have stored it; this request is built by
        // hand.
        if (c.accept_encoding) request.headers.push_back({"accept-encoding", c.accept_encoding});
        EXPECT_EQ(accepts_encoding(request, "br"), c.brotli);
    }
}

}  // namespace
