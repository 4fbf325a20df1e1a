// Builds a text from pieces: strings as they are, integers in decimal. (GCC 12 has no
// std::format.)
#pragma once
#include <concepts>
#include <string>
#include <string_view>

namespace concat_detail {
inline void append(std::string& out, std::string_view s) { out += s; }
inline void append(std::string& out, char c) { out += c; }
template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
void append(std::string& out, T n) {
    out += std::to_string(n);
}
}  // namespace concat_detail

template <class... Pieces> std::string concat(const Pieces&... pieces) {
    std::string out;
    (concat_detail::append(out, pieces), ...);
    return out;
}
