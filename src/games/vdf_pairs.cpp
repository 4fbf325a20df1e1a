/*
 * Reads the quoted key and value pairs of Valve's text format line by line. Nesting is ignored, so
 * pairs from all blocks land in one list in file order.
 */
#include "games/vdf_pairs.hpp"

#include <algorithm>
#include <optional>

#include "games/windows_path.hpp"

namespace {

void read_line(std::string_view line, std::vector<VdfPair>& pairs) {
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted) tokens.push_back(std::exchange(token, {}));
            quoted = !quoted;
        } else if (c == '\\' && quoted) {
            // A backslash makes the next character literal: D:\\Games is read as D:\Games, and an
            // escaped quote does not end the token.
            if (i + 1 < line.size()) token += line[++i];
        } else if (quoted) {
            token += c;
        }
    }
    // A token left open when the line ends is dropped.
    if (tokens.size() == 2) pairs.emplace_back(std::move(tokens[0]), std::move(tokens[1]));
}

}  // namespace

std::vector<VdfPair> read_vdf_pairs(std::string_view text) {
    std::vector<VdfPair> pairs;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        read_line(line, pairs);
        // After a last line without a line feed, this passes the text's size and ends the loop.
        start = end + 1;
    }
    return pairs;
}

// With nesting flattened, a key that occurs in several blocks gives its earliest value.
std::optional<std::string> first_vdf_value(const std::vector<VdfPair>& pairs, std::string_view key) {
    const auto found = std::ranges::find_if(pairs, [&](const VdfPair& pair) { return equal_ascii_case(pair.first, key); });
    if (found == pairs.end()) return std::nullopt;
    return found->second;
}
