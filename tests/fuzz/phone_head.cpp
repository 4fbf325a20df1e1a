// A byte stream to the phone server's connection reader, as a phone's connection brings it.
// Only a request that carries the token reaches the router, with a UTF-8 body no longer than
// the server takes; whatever is answered is one HTTP answer.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "phone/phone_connection.hpp"
#include "sent_connection.hpp"

namespace {

constexpr std::string_view token = "Zm9vYmFyYmF6cXV4cXV1eA";

// What the client hears until the server closes.
std::string answer_heard(Socket& client) {
    std::string heard;
    char chunk[4096];
    while (auto got = client.receive(chunk, sizeof chunk, std::chrono::milliseconds(2000))) heard.append(chunk, *got);
    return heard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<PhoneRequest> routed;
    const PhoneRouter router = std::make_shared<const std::function<HttpResponse(const PhoneRequest&)>>(
        [&routed](const PhoneRequest& request) {
            routed = request;
            return json_response(nullptr);
        });
    auto ends = connection_that_sent(bytes);
    serve_phone_connection(std::move(ends.server), token, router,
                           std::chrono::steady_clock::now() + phone_connection_deadline);
    const std::string heard = answer_heard(ends.client);
    fuzz_check(heard.empty() || heard.starts_with("HTTP/1.1 "), "an answer is an HTTP answer");
    if (routed) {
        fuzz_check(bytes.find(token) != std::string_view::npos, "only a request with the token is routed");
        fuzz_check(is_utf8(routed->body), "the routed body is UTF-8");
        // Each byte replaced by U+FFFD takes three.
        fuzz_check(routed->body.size() <= 3 * phone_size_limit, "the routed body is no longer than the server takes");
        fuzz_check(routed->path.find('?') == std::string::npos, "the routed path has no query");
    }
    return 0;
}
