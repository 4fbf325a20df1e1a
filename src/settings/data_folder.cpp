#include "settings/data_folder.hpp"

std::optional<std::string> app_data_dir(Environment& environment) {
    auto base = environment.env("APPDATA");
    if (!base) base = environment.temp_dir();
    if (!base) return std::nullopt;
    return join_path(*base, "Brivel Hueloft");
}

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
