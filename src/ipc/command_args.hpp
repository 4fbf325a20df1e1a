// The named arguments of a command, decoded from the members of its argument object.
#pragma once
#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/try.hpp"
#include "ipc/answer.hpp"
// The readers of every record that a command takes.
#include "base/json_record.hpp"
#include "settings/config_json.hpp"
#include "shell/invoke.hpp"

// "invalid args `{key}` for command `{command}`: {reason}"
std::string invalid_args_sentence(std::string_view key, std::string_view command, std::string_view reason);
// The reason when a required argument is not there.
std::string missing_key_reason(std::string_view command, std::string_view key);

namespace command_args_detail {
template <class T> struct Optional : std::false_type {};
template <class T> struct Optional<std::optional<T>> : std::true_type {};
}  // namespace command_args_detail

// One argument by its key. A std::optional type may be left out: an absent member, null, or
// arguments that are no object at all give none. Any other value must read as the type.
template <class T> std::expected<T, std::string> decode_arg(const InvokeRequest& call, std::string_view key) {
    // find() answers end() for arguments that are not an object, as for a missing member.
    const auto member = call.args.find(std::string(key));
    if (member == call.args.end()) {
        if constexpr (command_args_detail::Optional<T>::value) return T{};
        else return std::unexpected(invalid_args_sentence(key, call.command, missing_key_reason(call.command, key)));
    }
    T value{};
    if (auto read = read_value(*member, value); !read)
        return std::unexpected(invalid_args_sentence(key, call.command, read.error()));
    return value;
}

// Every argument in the order of `keys`, stopping at the first that fails: later ones are
// not looked at.
template <class... Args>
std::expected<std::tuple<Args...>, std::string> decode_args(const InvokeRequest& call,
                                                            const std::array<std::string_view, sizeof...(Args)>& keys) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::expected<std::tuple<Args...>, std::string> {
        std::tuple<std::optional<Args>...> decoded;
        std::optional<std::string> failure;
        // && goes no further than the first false.
        (void)(... && [&] {
            auto value = decode_arg<Args>(call, keys[I]);
            if (!value) failure = std::move(value.error());
            else std::get<I>(decoded).emplace(std::move(*value));
            return value.has_value();
        }());
        if (failure) return std::unexpected(std::move(*failure));
        return std::tuple<Args...>(std::move(*std::get<I>(decoded))...);
    }(std::index_sequence_for<Args...>{});
}

// The body's answer, given every argument; or the first argument failure.
template <class... Args, class Body>
Answer with_args(const InvokeRequest& call, const std::array<std::string_view, sizeof...(Args)>& keys, Body&& body) {
    auto args = TRY(decode_args<Args...>(call, keys));
    return std::apply([&](Args&... values) { return body(std::move(values)...); }, args);
}
