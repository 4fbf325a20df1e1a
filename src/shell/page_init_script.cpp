#include "shell/page_init_script.hpp"

#include <algorithm>

#include "base/ascii.hpp"
#include "base/json.hpp"

namespace {

// A JSON string that is safe inside a script element: "<" written as an escape can form
// neither "</script" nor "<!--".
std::string script_json_string(std::string_view text) {
    const std::string json = compact_text(Json(text));
    std::string out;
    for (char c : json) {
        if (c == '<') out += "\\u003c";
        else if (c == '>') out += "\\u003e";
        else if (c == '&') out += "\\u0026";
        else out += c;
    }
    return out;
}

// Where `tag` first starts in `html`, letters compared without case as HTML does; npos when nowhere.
std::size_t find_tag(std::string_view html, std::string_view tag) {
    auto found = std::ranges::search(html, tag, [&](char a, char b) { return ascii_lower(a) == b; });
    return found.empty() ? std::string_view::npos : static_cast<std::size_t>(found.begin() - html.begin());
}

}  // namespace

std::string init_script(std::string_view key, std::string_view label) {
    return "<script>window.__BRIVEL_SHELL__ = {\"key\": " + script_json_string(key) +
           ", \"label\": " + script_json_string(label) + "}</script>";
}

std::string with_init_script(std::string_view html, std::string_view key, std::string_view label) {
    std::size_t at = find_tag(html, "<script");
    if (at == std::string_view::npos) at = find_tag(html, "</head>");
    if (at == std::string_view::npos) at = 0;
    std::string out(html.substr(0, at));
    out += init_script(key, label);
    out += html.substr(at);
    return out;
}
