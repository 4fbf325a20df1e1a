/*
 * Builds answers as strings. Both writers share head(), which stops after the given headers, so
 * that response_bytes can add the body's length and stream_head the close; each then adds the
 * blank line.
 */
#include "http/response.hpp"

namespace {

std::string head(int status, const std::vector<Header>& headers) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " ";
    out += reason_phrase(status);
    out += "\r\n";
    // Written as given: names and values must hold no line break.
    for (const Header& header : headers) out += header.name + ": " + header.value + "\r\n";
    return out;
}

}  // namespace

std::string_view reason_phrase(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
    }
}

std::string response_bytes(const Response& response, bool close) {
    std::string out = head(response.status, response.headers);
    // Sent for an empty body too: on a connection that stays open, this number is how the client
    // knows where the answer ends. The caller's headers must not bring a Content-Length of their
    // own.
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    if (close) out += "Connection: close\r\n";
    out += "\r\n";
    out += response.body;
    return out;
}

std::string stream_head(int status, const std::vector<Header>& headers) {
    return head(status, headers) + "Connection: close\r\n\r\n";
}
