#include "platform/single_instance.hpp"

std::string encode_start_request(const StartRequest& request) {
    std::string bytes = request.working_folder;
    bytes += '\0';
    for (const auto& arg : request.args) {
        bytes += arg;
        bytes += '\0';
    }
    return bytes;
}

std::optional<StartRequest> decode_start_request(std::string_view bytes) {
    if (bytes.empty() || bytes.back() != '\0' || bytes.size() > max_start_request_bytes) return std::nullopt;
    StartRequest request;
    bool folder = true;
    while (!bytes.empty()) {
        const auto end = bytes.find('\0');
        std::string item(bytes.substr(0, end));
        if (folder) request.working_folder = std::move(item);
        else request.args.push_back(std::move(item));
        folder = false;
        bytes.remove_prefix(end + 1);
    }
    return request;
}
