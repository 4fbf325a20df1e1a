/*
 * Reads display modes and settings from JSON with every key required. Both read_value overloads go
 * through read_named, which puts the type's name into the error text.
 */
#include "settings/display_setting_json.hpp"

namespace {
template <class R, std::size_t N>
ReadStatus read_named(const Json& v, const RecordShape<R, N>& shape, std::string_view name, R& out) {
    // Arrays pass this test as well and are left to read_record; a number or a string is refused
    // here.
    if (!v.is_object() && !v.is_array())
        return std::unexpected(concat("expected ", name, ", found ", describe_json(v)));
    // Read into a separate record first, so a failure leaves out as it was.
    auto record = read_record(v, shape);
    if (!record) return std::unexpected(concat(name, ": ", record.error()));
    out = *record;
    return {};
}
}  // namespace

// A mode without "hz" is an error, although the struct itself would start it at 0.
const RecordShape<Mode, 3>& record_shape(std::type_identity<Mode>) {
    static constexpr RecordShape<Mode, 3> shape{
        Missing::Fail,
        {member<&Mode::width>("width"), member<&Mode::height>("height"), member<&Mode::hz>("hz")},
    };
    return shape;
}

const RecordShape<Setting, 2>& record_shape(std::type_identity<Setting>) {
    static constexpr RecordShape<Setting, 2> shape{
        Missing::Fail,
        {member<&Setting::mode>("mode"), member<&Setting::stretch>("stretch")},
    };
    return shape;
}

ReadStatus read_value(const Json& v, Mode& out) {
    return read_named(v, record_shape(std::type_identity<Mode>{}), "struct Mode", out);
}

ReadStatus read_value(const Json& v, Setting& out) {
    return read_named(v, record_shape(std::type_identity<Setting>{}), "struct Setting", out);
}
