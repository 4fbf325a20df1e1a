// A registry value's bytes as the system services decode them: its type from the first
// byte (one of Windows' value types, or another number), its data from the rest. A text
// decodes to UTF-8 that, stored again as REG_SZ, decodes to the same text; a number comes
// only from four bytes of a DWORD type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.hpp"
#include "fuzz_check.hpp"
#include "games/registry_text.hpp"
#include "platform/registry_text.hpp"
#include "system/registry_number.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const RegistryValue value{data[0], {data + 1, data + size}};

    const auto text = registry_text(value);
    using namespace registry_type;
    const bool is_text_type = value.type == sz || value.type == expand_sz || value.type == multi_sz;
    fuzz_check(text.has_value() == is_text_type, "only the three text types give a text");
    if (text) {
        fuzz_check(is_utf8(*text), "a text is UTF-8");
        // A REG_SZ holds no NUL before its end, so its text stored again reads back whole.
        if (text->find('\0') == std::string::npos) {
            const auto again = registry_text(text_value(*text));
            fuzz_check(again == *text, "a text stored as REG_SZ reads back the same");
        }
    }

    const auto number = registry_number(value);
    const bool is_number = (value.type == dword || value.type == dword_big_endian) && value.data.size() == 4;
    fuzz_check(number.has_value() == is_number, "only four bytes of a DWORD type give a number");
    return 0;
}
