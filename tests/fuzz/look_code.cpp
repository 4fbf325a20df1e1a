// A look code as the page hands it to share_decode: a code that reads gives a name and look
// whose code reads back to the same look and the name trimmed (a code's name is given as it
// stands, and making a code trims it); one that does not is refused with one of the three
// sentences.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text.hpp"
#include "color/look_code.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const auto decoded = share_decode(code);
    if (!decoded) {
        const auto& sentence = decoded.error();
        fuzz_check(sentence == look_code_not_a_code || sentence == look_code_damaged || sentence == look_code_too_new,
                   "a refused code gets one of the three sentences");
        return 0;
    }
    fuzz_check(is_utf8(decoded->name) && decoded->name.size() <= 40, "the name is UTF-8 of at most 40 bytes");
    const auto again = share_decode(share_encode(decoded->name, decoded->look));
    fuzz_check(again.has_value(), "the code of a decoded look reads");
    fuzz_check(again && again->look == decoded->look, "the look reads back the same");
    fuzz_check(again && again->name == trim_white_space(decoded->name), "the name reads back trimmed");
    return 0;
}
