// Reading a phone request's head, its content length and its token, and the answer's head:
// the phone server's own rules, byte for byte.
#include "phone/phone_request.hpp"

#include <gtest/gtest.h>

#include "phone/phone_http.hpp"
#include "phone/phone_peer.hpp"

namespace {
const std::string token = "0123456789abcdef0123456789abcdef";

// A head that does not parse is recorded as a failure, and the caller goes on with an empty head
// instead of reading through an empty result.
PhoneHead head_of(std::string_view text) {
    auto head = parse_phone_head(text);
    EXPECT_TRUE(head) << text;
    return head.value_or(PhoneHead{});
}
}  // namespace

TEST(PhoneHead, RequestLineSplitsAtSingleSpaces) {
    struct Case {
        std::string_view head;
        std::string_view method, target;
    };
    // The method ends at the first space and the target at the second; what follows is not looked
    // at. So "POST /a b c" gives "POST" and "/a".
    const Case cases[] = {
        {"GET /api/state?t=x HTTP/1.1", "GET", "/api/state?t=x"},
        {"GET /x HTTP/2.0", "GET", "/x"},            // another version is served the same
        {"GET /x", "GET", "/x"},                     // no version at all
        {"GET  HTTP/1.1", "GET", ""},                // two spaces: an empty target
        {" / HTTP/1.1", "", "/"},                    // an empty method
        {"get\t/x /y HTTP/1.1", "get\t/x", "/y"},    // a tab is an ordinary character
        {"POST /a b c", "POST", "/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        const auto head = head_of(c.head);
        EXPECT_EQ(head.method, c.method);
        EXPECT_EQ(head.target, c.target);
    }
}

TEST(PhoneHead, IsIncompleteWithoutASpaceOrWhenNotUtf8) {
    // The space in "Host: x" does not help, because the request line has ended before it. The byte
    // ff occurs nowhere in UTF-8, and ed a0 80 would spell the surrogate U+D800, which UTF-8
    // forbids.
    for (const std::string_view bad : {"GET", "GET\r\nHost: x", "GET /\xff HTTP/1.1", "GET /\xed\xa0\x80 HTTP/1.1"})
        EXPECT_FALSE(parse_phone_head(bad)) << bad;
}

TEST(PhoneHead, HeaderLinesAreTrimmedAndTheirNamesLowered) {
    // A name ends at the first colon, which keeps "a:b:c" whole as a value. A line without a colon
    // leaves no entry, while one that starts with a colon leaves an entry with an empty name.
    // Trimming goes beyond ASCII, as e3 80 80 is the wide space U+3000, but lowering does not: c3
    // 84, a capital letter with an umlaut, stays as it is.
    const auto head = head_of(
        "GET / HTTP/1.1\r\n X-Brivel-TOKEN :  abc \r\nno colon here\r\nHost: a:b:c\r\n:empty name\r\n"
        "Content-Length: 1\r\ncontent-length: 2\r\nTab:\tv\t\r\nWide:\xe3\x80\x80v\xe3\x80\x80\r\nName\xc3\x84: x");
    // Entries keep the order they arrived in, and repeated names stay separate.
    const std::vector<std::pair<std::string, std::string>> want{
        {"x-brivel-token", "abc"}, {"host", "a:b:c"}, {"", "empty name"}, {"content-length", "1"},
        {"content-length", "2"},   {"tab", "v"},      {"wide", "v"},      {"name\xc3\x84", "x"},
    };
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& header : head.headers) got.emplace_back(header.name, header.value);
    EXPECT_EQ(got, want);
    EXPECT_EQ(head.header("content-length"), "1");  // the first of two
}

TEST(PhoneHead, ALoneLineFeedIsNoLineBreak) {
    // Only CR LF together end a line. The would-be header is thus still part of the request line,
    // behind the second space, where it changes neither the target nor the header list.
    const auto head = head_of("GET / HTTP/1.1\nX-Brivel-Token: abc");
    EXPECT_TRUE(head.headers.empty());
    EXPECT_EQ(head.target, "/");
}

TEST(PhoneContentLength, CountsOnlyAPlusAndDigitsThatFit64Bits) {
    struct Case {
        std::string_view headers;
        uint64_t want;
    };
    // The largest value taken is 2^64 - 1; one more counts as 0 instead of wrapping round. Text
    // that is not a number also gives 0, so the result does not tell a bad length from a missing
    // one.
    const Case cases[] = {
        {"", 0},
        {"Content-Length: 8192", 8192},
        {"Content-Length: +12", 12},
        {"Content-Length: 0012", 12},
        {"Content-Length: 18446744073709551615", 18446744073709551615u},
        {"Content-Length: 18446744073709551616", 0},
        {"Content-Length: 99999999999999999999", 0},  // twenty nines
        {"Content-Length: -1", 0},
        {"Content-Length: +", 0},
        {"Content-Length: ++1", 0},
        {"Content-Length: 12a", 0},
        {"Content-Length: 1 2", 0},
        {"Content-Length:", 0},
        {"Content-Length: x\r\nContent-Length: 5", 0},  // only the first counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers);
        // The row without headers leaves a bare line break after the request line, which adds no
        // header.
        EXPECT_EQ(phone_content_length(head_of("POST / HTTP/1.1\r\n" + std::string(c.headers))), c.want);
    }
}

TEST(PhoneToken, TheFirstQueryTElseTheFirstHeaderDecides) {
    // The wrong token differs from the right one in its last digit only, so a comparison of just
    // the beginning would not pass.
    const std::string right = token, wrong = "0123456789abcdef0123456789abcdee";
    struct Case {
        std::string target;
        std::string headers;
        bool accepted;
    };
    // The value is compared as it was sent: capital hex digits, "%30" in place of "0", and a token
    // one digit short or long are all refused. The query begins at the first "?", so in
    // "/?x=1?t=..." everything after "x=" is the value of "x" and there is no "t".
    const Case cases[] = {
        {"/api/state?t=" + right, "", true},
        {"/?a=1&t=" + right, "", true},
        {"/?t=" + right + "&t=" + wrong, "", true},
        {"/?t=" + wrong + "&t=" + right, "", false},
        {"/?t=" + wrong, "X-Brivel-Token: " + right, false},  // a wrong query is not rescued
        {"/?t", "X-Brivel-Token: " + right, false},           // "t" without "=" is an empty value
        {"/?T=" + right, "X-Brivel-Token: " + right, true},   // "T" is not "t": the header decides
        {"/?T=" + right, "", false},
        {"/", "x-BRIVEL-token: \t " + right + " ", true},
        {"/", "X-Brivel-Token: " + wrong + "\r\nX-Brivel-Token: " + right, false},
        {"/?t=" + right + "?x", "", false},                 // a later "?" belongs to the value
        {"/?x=1?t=" + right, "", false},
        {"/?t=" + std::string("0123456789ABCDEF0123456789ABCDEF"), "", false},
        {"/?t=%30123456789abcdef0123456789abcdef", "", false},
        {"/?t=" + right.substr(1), "", false},
        {"/?t=" + right + "0", "", false},
        {"/favicon.ico", "", false},
        {"/", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + " | " + c.headers);
        EXPECT_EQ(carries_token(head_of("GET " + c.target + " HTTP/1.1\r\n" + c.headers), token), c.accepted);
    }
}

TEST(PhonePeer, PrivateLoopbackAndLinkLocalNetworksPass) {
    // An IPv4 address takes the first four bytes; the others stay zero.
    const auto v4 = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return PeerAddress{PeerAddress::Family::ipv4, {a, b, c, d}};
    };
    const auto v6 = [](std::array<uint8_t, 16> bytes) { return PeerAddress{PeerAddress::Family::ipv6, bytes}; };
    // The IPv4-mapped form of IPv6: ten zero bytes, two of ff, then the four IPv4 bytes.
    const auto mapped = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return v6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, a, b, c, d});
    };
    struct Case {
        const char* name;
        PeerAddress peer;
        bool allowed;
    };
    const Case cases[] = {
        {"10.1.2.3", v4(10, 1, 2, 3), true},
        {"127.0.0.1", v4(127, 0, 0, 1), true},
        {"169.254.3.4", v4(169, 254, 3, 4), true},
        {"172.16.0.0", v4(172, 16, 0, 0), true},
        {"172.31.255.255", v4(172, 31, 255, 255), true},
        {"192.168.0.1", v4(192, 168, 0, 1), true},
        {"8.8.8.8", v4(8, 8, 8, 8), false},
        {"100.64.0.1", v4(100, 64, 0, 1), false},
        {"0.0.0.0", v4(0, 0, 0, 0), false},
        {"172.32.0.1", v4(172, 32, 0, 1), false},
        {"172.15.0.1", v4(172, 15, 0, 1), false},
        {"169.253.0.1", v4(169, 253, 0, 1), false},
        {"192.169.0.1", v4(192, 169, 0, 1), false},
        {"::1", v6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), true},
        {"fe80::1", v6({0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), true},
        {"febf::1", v6({0xfe, 0xbf, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), true},
        {"fec0::1", v6({0xfe, 0xc0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
        {"fd12::1", v6({0xfd, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), true},
        {"fc00::", v6({0xfc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), true},
        {"fe00::1", v6({0xfe, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
        {"::ffff:192.168.1.5", mapped(192, 168, 1, 5), true},
        {"::ffff:8.8.8.8", mapped(8, 8, 8, 8), false},
        {"::", v6({}), false},
        {"::10.0.0.1 (compatible)", v6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 1}), false},
        {"::2", v6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}), false},
        {"2001:db8::1", v6({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
        {"ff02::1", v6({0xff, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
        {"another family", PeerAddress{PeerAddress::Family::other, {10, 0, 0, 1}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(phone_peer_allowed(c.peer), c.allowed) << c.name;
}

TEST(PhoneAnswer, HeadCarriesTheFixedHeadersInOrder) {
    // The head adds the charset to the content type and counts the length from the body, 2 bytes
    // for "{}". It ends with the blank line; the body itself is not in it.
    EXPECT_EQ(http_response_head({200, "application/json", "{}"}),
              "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 2\r\n"
              "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n"
              "Connection: close\r\n\r\n");
    struct Case {
        uint16_t status;
        std::string_view status_line;
    };
    // A status without a phrase of its own, such as 401, is called "Error", the same as 500.
    const Case cases[] = {{400, "HTTP/1.1 400 Bad Request\r\n"}, {403, "HTTP/1.1 403 Forbidden\r\n"},
                          {404, "HTTP/1.1 404 Not Found\r\n"},   {413, "HTTP/1.1 413 Payload Too Large\r\n"},
                          {500, "HTTP/1.1 500 Error\r\n"},       {401, "HTTP/1.1 401 Error\r\n"}};
    // Each expected line includes its line break, so a longer phrase would fail too.
    for (const auto& c : cases) EXPECT_TRUE(http_response_head({c.status, "text/plain", ""}).starts_with(c.status_line));
}

TEST(PhoneAnswer, ErrorBodiesAreCompactJson) {
    const auto too_large = json_error_response(413, "too large");
    EXPECT_EQ(too_large.body, R"({"error":"too large"})");
    // Ten bytes up to the opening quote of the value, nine for the sentence and two to close make
    // 21; any space between the tokens would show here.
    EXPECT_EQ(too_large.body.size(), 21u);
    EXPECT_EQ(too_large.content_type, "application/json");
    // In the raw string the backslashes are real characters: the quotes and the line feed must
    // arrive escaped, which keeps the body on one line.
    EXPECT_EQ(json_error_response(400, "say \"hi\"\n").body, R"({"error":"say \"hi\"\n"})");
}
