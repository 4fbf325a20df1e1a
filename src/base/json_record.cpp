#include "base/json_record.hpp"

#include "base/text.hpp"

std::string describe_json(const Json& value) {
    if (value.is_discarded()) return "a repeated key";
    if (is_unreadable(value)) return describe_unreadable(value);
    constexpr std::size_t longest = 40;
    std::string text = compact_text(value);
    if (text.size() <= longest) return text;
    return cut_to_bytes(text, longest) + "…";
}

ReadStatus read_value(const Json& v, bool& out) {
    if (!v.is_boolean()) return std::unexpected("expected true or false, found " + describe_json(v));
    out = v.get<bool>();
    return {};
}

ReadStatus read_value(const Json& v, std::string& out) {
    if (!v.is_string()) return std::unexpected("expected a string, found " + describe_json(v));
    out = v.get<std::string>();
    return {};
}

ReadResult<std::size_t> read_enum_name(const Json& v, std::span<const std::string_view> names) {
    const std::string* name = nullptr;
    if (v.is_string()) {
        name = v.get_ptr<const std::string*>();
    } else if (v.is_object() && v.size() == 1 && v.begin().value().is_null()) {
        name = &v.begin().key();
    } else {
        return std::unexpected("expected a name, found " + describe_json(v));
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == *name) return i;
    std::string known;
    for (auto n : names) known += concat(known.empty() ? "" : ", ", "\"", n, "\"");
    return std::unexpected(concat("\"", *name, "\" is not one of ", known));
}

std::string pretty_text(const OrderedJson& value) {
    return value.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}
