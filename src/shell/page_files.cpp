#include "shell/page_files.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/ascii.hpp"
#include "http/url.hpp"

namespace {

constexpr std::string_view page_entry = "index.html";

std::string key_of(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return "/" + path;
}

}  // namespace

const PageFile* find_page_file(PageFiles files, std::string_view key) {
    auto it = std::ranges::find(files, key, &PageFile::path);
    return it == files.end() ? nullptr : &*it;
}

const PageFile* resolve_page_file(PageFiles files, std::string_view request_path) {
    if (request_path.ends_with('/')) request_path.remove_suffix(1);
    std::string path = percent_decode(request_path).value_or(std::string(page_entry));
    if (path.starts_with('/')) path.erase(0, 1);
    if (path.empty()) path = page_entry;
    for (const std::string& candidate : {path, path + ".html", path + "/index.html", std::string(page_entry)})
        if (const PageFile* file = find_page_file(files, key_of(candidate))) return file;
    return nullptr;
}

std::string_view page_content_type(std::string_view path) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 15> types{{
        {"html", "text/html; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"mjs", "text/javascript; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"json", "application/json"},
        {"map", "application/json"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"webp", "image/webp"},
        {"ico", "image/x-icon"},
        {"woff", "font/woff"},
        {"woff2", "font/woff2"},
        {"txt", "text/plain; charset=utf-8"},
        {"wasm", "application/wasm"},
    }};
    const auto name = path.substr(path.rfind('/') + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return "application/octet-stream";
    const std::string extension = ascii_lower(name.substr(dot + 1));
    auto it = std::ranges::find(types, extension, &std::pair<std::string_view, std::string_view>::first);
    return it == types.end() ? "application/octet-stream" : it->second;
}
