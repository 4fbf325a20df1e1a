#include "phone/phone_http.hpp"

#include "base/json.hpp"

namespace {

std::string_view reason_text(uint16_t status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    default: return "Error";
    }
}

}  // namespace

HttpResponse json_response(const nlohmann::json& value) { return {200, "application/json", compact_text(value)}; }

HttpResponse json_error_response(uint16_t status, std::string_view message) {
    return {status, "application/json", compact_text(nlohmann::json{{"error", std::string(message)}})};
}

std::string http_response_head(const HttpResponse& response) {
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " ";
    head += reason_text(response.status);
    head += "\r\nContent-Type: " + response.content_type + "; charset=utf-8\r\nContent-Length: " +
            std::to_string(response.body.size()) +
            "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: "
            "no-referrer\r\nConnection: close\r\n\r\n";
    return head;
}
