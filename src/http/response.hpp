// HTTP/1.1 answers as bytes on the wire.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "http/request.hpp"

struct Response {
    int status = 200;
    std::vector<Header> headers;  // the writer adds Content-Length and, when closing, Connection
    std::string body;
};

// The standard reason phrase of the status ("Not Found"); "Unknown" for one not used here.
std::string_view reason_phrase(int status);

// The whole answer: status line, headers, Content-Length, the body. `close` tells the client
// that the connection ends after it.
std::string response_bytes(const Response& response, bool close);

// The head of an answer whose body runs until the connection closes (an event stream).
std::string stream_head(int status, const std::vector<Header>& headers);
