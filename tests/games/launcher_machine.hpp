// The machine of fixtures/launchers: its two drives copied to where a test wants them, its
// registry, both with the drives' roots put in, and what the scan finds there.
#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace launcher_machine {

// Where the fixture's drives C: and D: are, as Windows paths without a trailing separator.
struct Roots {
    std::string c;
    std::string d;
};

inline std::filesystem::path fixture() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "launchers";
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

inline std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The files' own escaping doubles a backslash.
inline std::string put_roots(std::string text, const Roots& roots) {
    const auto escaped = [](const std::string& root) { return replace_all(root, "\\", "\\\\"); };
    std::string lower_d = roots.d;
    for (char& c : lower_d)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    text = replace_all(text, "{C}", escaped(roots.c));
    text = replace_all(text, "{D}", escaped(roots.d));
    return replace_all(text, "{d}", escaped(lower_d));
}

// Copies the drive ("c" or "d") to the folder, every file with the roots put in.
inline void copy_drive(const std::string& drive, const std::filesystem::path& to, const Roots& roots) {
    const auto from = fixture() / drive;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const auto target = to / std::filesystem::relative(entry.path(), from);
        if (entry.is_directory()) std::filesystem::create_directories(target);
        else std::ofstream(target, std::ios::binary) << put_roots(read_bytes(entry.path()), roots);
    }
}

// A world file's text whose "registry" member is the fixture's registry.
inline std::string registry_world(const Roots& roots) { return put_roots(read_bytes(fixture() / "registry.json"), roots); }

// What the scan finds on this machine, in its order: name, store and exe.
struct Found {
    std::string name;
    std::string store;
    std::optional<std::string> exe;
    friend bool operator==(const Found&, const Found&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Found& f) {
        return out << f.name << " / " << f.store << " / " << f.exe.value_or("(no exe)");
    }
};

inline std::vector<Found> found() {
    std::vector<Found> games;
    for (const auto& game : nlohmann::json::parse(read_bytes(fixture() / "found.json")))
        games.push_back({game["name"], game["store"],
                         game["exe"].is_null() ? std::nullopt : std::optional<std::string>(game["exe"])});
    return games;
}

}  // namespace launcher_machine
