// What the phone server hands its router and what it writes back: one request and one
// answer per connection.
// A writer of its own, not http/'s: the phone's reason phrases and header block are fixed byte for byte.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct PhoneRequest {
    std::string method;  // exactly as sent
    std::string path;    // the target up to its first "?"
    std::string body;    // UTF-8, every invalid sequence replaced by U+FFFD
};

struct HttpResponse {
    uint16_t status = 200;
    std::string content_type;  // without parameters: the writer adds the character set
    std::string body;
};

// Answers one request. Shared by the accept loop and every connection thread, and called
// from several of them at once; whatever it touches it locks itself.
using PhoneRouter = std::shared_ptr<const std::function<HttpResponse(const PhoneRequest&)>>;

// 200 with the value as compact JSON.
HttpResponse json_response(const nlohmann::json& value);
// An answer whose JSON body is {"error": message}, written compactly.
HttpResponse json_error_response(uint16_t status, std::string_view message);

// The status line and the fixed header block, up to and with the empty line.
std::string http_response_head(const HttpResponse& response);
