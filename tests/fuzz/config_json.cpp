// config.json's text as start-up reads it: a file that reads gives settings that, written
// as config.json again, read back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text.hpp"
#include "fuzz_check.hpp"
#include "settings/config_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The settings file reads only UTF-8; anything else is the default settings.
    if (!is_utf8(text)) return 0;
    const auto config = config_from_text(text);
    if (!config) return 0;
    const std::string written = config_to_pretty_json(*config);
    const auto again = config_from_text(written);
    fuzz_check(again.has_value(), "the settings written read again");
    fuzz_check(again && *again == *config, "the settings read again are the settings written");
    fuzz_check(again && config_to_pretty_json(*again) == written, "writing the settings read again gives the same text");
    return 0;
}
