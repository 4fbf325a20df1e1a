/*
 * Splits a request target into path and query and looks up query values, undoing percent escapes
 * only after the text is cut at its separators. An escaped "&" or "=" therefore stays part of a
 * name or value. The split returns views into the caller's text, while decoded text is a new
 * string.
 */
#include "http/url.hpp"

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 >= 2 gives none, while
        // "%41" passes and becomes "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_value(text[i + 1]);
        const int low = hex_value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

Target split_target(std::string_view target) {
    const auto mark = target.find('?');
    if (mark == std::string_view::npos) return {target, {}};
    return {target.substr(0, mark), target.substr(mark + 1)};
}

std::optional<std::string> query_value(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view piece = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        const auto equals = piece.find('=');
        // A name with a broken escape decodes to none, which equals no name, so that piece is
        // skipped rather than ending the search.
        if (percent_decode(piece.substr(0, equals)) != name) continue;
        return percent_decode(equals == std::string_view::npos ? std::string_view{} : piece.substr(equals + 1));
    }
    return std::nullopt;
}
