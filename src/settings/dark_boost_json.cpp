/*
 * Converts dark boost settings to and from JSON. The two enums travel as lower-case names through
 * read_value and json_value, and the three records are described by tables, DarkBoost holding a
 * list of BoostSetup and each of those a BoostLook.
 */
#include "settings/dark_boost_json.hpp"

#include "base/try.hpp"

namespace {

// The position in the list is the enumerator's number, so the order must match DarkTint: Ember is
// 2 and "ember" stands at index 2. A new tint needs its name at the same place.
constexpr std::string_view tint_names[] = {"clear", "moonlight", "ember", "glacier", "fern"};
constexpr std::string_view method_names[] = {"auto", "filter", "gamma"};

template <class Enum, std::size_t N>
ReadStatus read_named(const Json& v, Enum& out, const std::string_view (&names)[N]) {
    // TRY leaves with the error when the name is not found, so out changes only on success.
    out = static_cast<Enum>(TRY(read_enum_name(v, names)));
    return {};
}

}  // namespace

ReadStatus read_value(const Json& v, DarkTint& out) { return read_named(v, out, tint_names); }
ReadStatus read_value(const Json& v, BoostMethod& out) { return read_named(v, out, method_names); }
OrderedJson json_value(DarkTint tint) { return tint_names[static_cast<std::size_t>(tint)]; }
OrderedJson json_value(BoostMethod method) { return method_names[static_cast<std::size_t>(method)]; }

const RecordShape<BoostLook, 4>& record_shape(std::type_identity<BoostLook>) {
    static constexpr RecordShape<BoostLook, 4> shape{
        Missing::TakeDefault,
        {
            member<&BoostLook::tint>("tint"),
            member<&BoostLook::strength>("strength"),
            member<&BoostLook::black>("black"),
            member<&BoostLook::keep_colors>("keepColors"),
        },
    };
    return shape;
}

// A setup without "name" reads with an empty one, which dark_boost_in_range later turns into
// "Setup" and its number.
const RecordShape<BoostSetup, 2>& record_shape(std::type_identity<BoostSetup>) {
    static constexpr RecordShape<BoostSetup, 2> shape{
        Missing::TakeDefault,
        {member<&BoostSetup::name>("name"), member<&BoostSetup::look>("look")},
    };
    return shape;
}

const RecordShape<DarkBoost, 9>& record_shape(std::type_identity<DarkBoost>) {
    static constexpr RecordShape<DarkBoost, 9> shape{
        Missing::TakeDefault,
        {
            member<&DarkBoost::enabled>("enabled"),
            member<&DarkBoost::key>("key"),
            member<&DarkBoost::toggle>("toggle"),
            member<&DarkBoost::only_in_game>("onlyInGame"),
            member<&DarkBoost::smooth>("smooth"),
            member<&DarkBoost::setups>("setups"),
            member<&DarkBoost::current>("current"),
            member<&DarkBoost::next_key>("nextKey"),
            member<&DarkBoost::method>("method"),
        },
    };
    return shape;
}
