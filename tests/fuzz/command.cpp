// A command as the page host hands it to the dispatcher: the input's first line is the
// command's name, the rest its body, read as the page host reads a body (an empty one is
// null). A command that is refused leaves the settings as they were; one that is taken
// leaves settings that config.json still reads back the same.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>

#include "core_world.hpp"
#include "http/json_body.hpp"

namespace {

using Answer = std::expected<nlohmann::ordered_json, std::string>;

// End the run or listen on the phone's fixed ports: the fuzzer leaves them be.
bool left_alone(std::string_view command) { return command == "app_quit" || command == "phone_start"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = input.find('\n');
    const std::string command(input.substr(0, line_end));
    const std::string_view body = line_end == std::string_view::npos ? "" : input.substr(line_end + 1);
    if (left_alone(command)) return 0;
    auto args = body.empty() ? Json(nullptr) : parse_json_body(body);
    if (!args) return 0;

    CoreWorld& world = CoreWorld::get();
    world.reset();
    const Config before = world.core().shared->settings_copy();
    auto promise = std::make_shared<std::promise<Answer>>();
    auto answered = promise->get_future();
    InvokeRequest call{command, std::move(*args), "main",
                       InvokeResponder(command, [promise](Answer answer) { promise->set_value(std::move(answer)); })};
    if (!dispatch_command(world.app(), call)) return 0;
    fuzz_check(answered.wait_for(std::chrono::seconds(5)) == std::future_status::ready, "a command is answered");
    const Answer answer = answered.get();
    const Config after = world.core().shared->settings_copy();
    if (!answer) {
        fuzz_check(!answer.error().empty(), "a refusal says why");
        fuzz_check(after == before, "a refused command changes no setting");
    } else {
        const auto again = config_from_text(config_to_pretty_json(after));
        fuzz_check(again && *again == after, "the settings a command leaves read back from config.json");
    }
    world.drain();
    return 0;
}
