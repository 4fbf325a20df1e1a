// A phone's request as the phone server hands it to its router once the token is accepted:
// the input's first line is the method and the path, the rest the body (made UTF-8 as the
// server makes it). Every answer is one the router gives; a refusal leaves the settings as
// they were, and an action leaves settings that config.json still reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "core_world.hpp"
#include "phone/phone_routes.hpp"

namespace {

// Two saved looks, so that applying one by its index can succeed.
Config with_saved_looks() {
    Config config = default_config();
    config.saved = {{"Vivid", Look{.saturation = 180, .vibrance = 130}}, {"Night", Look{.gamma = 140}}};
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = input.find('\n');
    const std::string_view line = input.substr(0, line_end);
    const std::size_t space = line.find(' ');
    PhoneRequest request{
        .method = std::string(line.substr(0, space)),
        .path = space == std::string_view::npos ? "" : std::string(line.substr(space + 1)),
        .body = line_end == std::string_view::npos ? "" : replace_invalid_utf8(input.substr(line_end + 1)),
    };

    CoreWorld& world = CoreWorld::get();
    world.reset(with_saved_looks());
    const Config before = world.core().shared->settings_copy();
    const HttpResponse answer = route_phone_request(world.app(), request);
    const Config after = world.core().shared->settings_copy();
    fuzz_check(answer.status == 200 || answer.status == 400 || answer.status == 404, "the router answers 200, 400 or 404");
    if (answer.status != 200) {
        fuzz_check(after == before, "a refused request changes no setting");
    } else {
        const auto again = config_from_text(config_to_pretty_json(after));
        fuzz_check(again && *again == after, "the settings an action leaves read back from config.json");
    }
    if (answer.content_type == "application/json")
        fuzz_check(parse_json(answer.body, RepeatedKeys::Fail).has_value(), "a JSON answer is JSON");
    world.drain();
    return 0;
}
