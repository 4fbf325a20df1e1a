#include "base/join_path.hpp"

std::string join_path(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty()) return std::string(name);
    if (path.back() != '/' && path.back() != '\\') {
        const auto last = path.find_last_of("/\\");
        path += last == std::string::npos ? '/' : path[last];
    }
    path += name;
    return path;
}
