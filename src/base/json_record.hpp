// Records as JSON: one table of members per record drives both its readers and its writers,
// so the declared member order, the keys and the strict value rules are written once.
#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <expected>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/concat.hpp"
#include "base/json.hpp"
#include "base/try.hpp"

using ReadStatus = std::expected<void, std::string>;
template <class T> using ReadResult = std::expected<T, std::string>;

// What an absent member means: the record's default, or a failed read.
enum class Missing { TakeDefault, Fail };

template <class R> struct Field {
    std::string_view key;
    ReadStatus (*read)(const Json&, R&);
    OrderedJson (*write)(const R&);
};

template <class R, std::size_t N> struct RecordShape {
    Missing missing;
    std::array<Field<R>, N> fields;
};

// A record is any type with a shape: `record_shape(std::type_identity<R>)`, found beside it.
template <class R>
concept Record = requires { record_shape(std::type_identity<R>{}); };

// A short picture of an offending value for error texts; long values are cut.
std::string describe_json(const Json& value);

// ---- reading single values -------------------------------------------------------------

ReadStatus read_value(const Json& v, bool& out);
ReadStatus read_value(const Json& v, std::string& out);

// Only integer tokens that fit the storage type: no fraction, no exponent, no sign where
// the type has none.
template <std::integral T>
    requires(!std::same_as<T, bool>)
ReadStatus read_value(const Json& v, T& out) {
    using Limits = std::numeric_limits<T>;
    auto refuse = [&] {
        return std::unexpected(concat("expected an integer from ", static_cast<long long>(Limits::min()), " to ",
                                      static_cast<unsigned long long>(Limits::max()), ", found ", describe_json(v)));
    };
    if (v.is_number_unsigned()) {
        auto n = v.get<Json::number_unsigned_t>();
        if (n > static_cast<unsigned long long>(Limits::max())) return refuse();
        out = static_cast<T>(n);
        return {};
    }
    if (v.is_number_integer()) {
        auto n = v.get<Json::number_integer_t>();
        if (n < static_cast<long long>(Limits::min()) ||
            (n > 0 && static_cast<unsigned long long>(n) > static_cast<unsigned long long>(Limits::max())))
            return refuse();
        out = static_cast<T>(n);
        return {};
    }
    return refuse();
}

// null makes an optional value absent.
template <class T> ReadStatus read_value(const Json& v, std::optional<T>& out) {
    if (v.is_null()) {
        out.reset();
        return {};
    }
    T value{};
    TRY(read_value(v, value));
    out = value;
    return {};
}

template <class T> ReadStatus read_value(const Json& v, std::vector<T>& out) {
    if (!v.is_array()) return std::unexpected("expected an array, found " + describe_json(v));
    std::vector<T> list;
    list.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        T& item = list.emplace_back();
        if (auto s = read_value(v[i], item); !s) return std::unexpected(concat("[", i, "]: ", s.error()));
    }
    out = std::move(list);
    return {};
}

// An enumeration written by name: the exact name as a string, or an object whose only
// member is the name with the value null. Gives the index of the name.
ReadResult<std::size_t> read_enum_name(const Json& v, std::span<const std::string_view> names);

// ---- reading records -------------------------------------------------------------------

template <class R, std::size_t N>
std::optional<std::size_t> match_field(const RecordShape<R, N>& shape, std::string_view key) {
    for (std::size_t i = 0; i < N; ++i)
        if (shape.fields[i].key == key) return i;
    return std::nullopt;
}

// A record as an object (members by exact key, other keys skipped) or as an array of its
// members in declared order. Starts from `record`, so absent members keep its values.
template <class R, std::size_t N>
ReadResult<R> read_record(const Json& v, const RecordShape<R, N>& shape, R record = R{}) {
    auto member_error = [](std::string_view key, const std::string& why) {
        return std::unexpected(concat(key, ": ", why));
    };
    if (v.is_object()) {
        std::array<bool, N> seen{};
        for (const auto& [key, value] : v.items()) {
            auto i = match_field(shape, key);
            if (!i) continue;
            if (value.is_discarded()) return std::unexpected(concat("\"", key, "\" is given twice"));
            if (auto s = shape.fields[*i].read(value, record); !s) return member_error(key, s.error());
            seen[*i] = true;
        }
        if (shape.missing == Missing::Fail)
            for (std::size_t i = 0; i < N; ++i)
                if (!seen[i]) return std::unexpected(concat("\"", shape.fields[i].key, "\" is missing"));
        return record;
    }
    if (v.is_array()) {
        if (v.size() > N || (shape.missing == Missing::Fail && v.size() < N))
            return std::unexpected(concat("expected ", shape.missing == Missing::Fail ? "" : "at most ", N,
                                          " elements, found ", v.size()));
        for (std::size_t i = 0; i < v.size(); ++i)
            if (auto s = shape.fields[i].read(v[i], record); !s) return member_error(shape.fields[i].key, s.error());
        return record;
    }
    return std::unexpected("expected an object or an array, found " + describe_json(v));
}

template <Record R> ReadStatus read_value(const Json& v, R& out) {
    out = TRY(read_record(v, record_shape(std::type_identity<R>{})));
    return {};
}

// A value read as a record on its own, by the record's table (a command's argument, say);
// not yet brought into range.
template <Record R> ReadResult<R> record_from_value(const Json& v) {
    R record{};
    TRY(read_value(v, record));
    return record;
}

// ---- writing ---------------------------------------------------------------------------

inline OrderedJson json_value(bool b) { return b; }
inline OrderedJson json_value(const std::string& s) { return s; }
template <std::integral T>
    requires(!std::same_as<T, bool>)
OrderedJson json_value(T n) {
    return n;
}
template <class T> OrderedJson json_value(const std::optional<T>& v) {
    return v ? json_value(*v) : OrderedJson(nullptr);
}
template <class T> OrderedJson json_value(const std::vector<T>& list) {
    OrderedJson array = OrderedJson::array();
    for (const auto& item : list) array.push_back(json_value(item));
    return array;
}
template <Record R> OrderedJson json_value(const R& record) {
    OrderedJson object = OrderedJson::object();
    for (const auto& field : record_shape(std::type_identity<R>{}).fields)
        object[std::string(field.key)] = field.write(record);
    return object;
}

// The three forms: compact text in declared order (compact_text), indented text in declared
// order (two spaces a level, no line feed at the end), and the value tree with keys sorted.
std::string pretty_text(const OrderedJson& value);
template <Record R> std::string to_compact_json(const R& r) { return compact_text(json_value(r)); }
template <Record R> std::string to_pretty_json(const R& r) { return pretty_text(json_value(r)); }
template <Record R> Json to_json_tree(const R& r) { return Json(json_value(r)); }

// ---- the member table ------------------------------------------------------------------

namespace json_record_detail {
template <class C, class T> C owner_of(T C::*);
}

// One member of a record's table: its key and where it lives in the record.
template <auto Member> constexpr auto member(std::string_view key) {
    using R = decltype(json_record_detail::owner_of(Member));
    return Field<R>{
        key,
        [](const Json& v, R& r) -> ReadStatus { return read_value(v, r.*Member); },
        [](const R& r) -> OrderedJson { return json_value(r.*Member); },
    };
}
