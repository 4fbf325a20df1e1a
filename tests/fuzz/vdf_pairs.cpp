// A Steam text file as the installed-games scan reads it: the bytes are both Steam's
// libraryfolders.vdf and one of its appmanifest files. The pairs read write back, one pair a
// line, to text that reads to the same pairs; a game found lies within the common folder of
// Steam's folder or of a library that the file names.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "games/steam_source.hpp"
#include "games/vdf_pairs.hpp"
#include "games/windows_path.hpp"
#include "platform/registry_text.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/memory_folders.hpp"
#include "platform/sim/registry.hpp"

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

void check_pairs_round_trip(std::string_view text) {
    const auto pairs = read_vdf_pairs(text);
    std::string written;
    for (const auto& [key, value] : pairs) written += "\t" + quoted(key) + "\t\t" + quoted(value) + "\n";
    fuzz_check(read_vdf_pairs(written) == pairs, "the pairs written one a line read back the same");
}

void check_steam_scan(std::string_view text) {
    constexpr std::string_view steam = R"(C:\Steam)";
    SimRegistry registry;
    registry.set_value(RegistryRoot::current_user, R"(Software\Valve\Steam)", "SteamPath", text_value("C:/Steam"));
    MemoryFolders folders;
    folders.add_file(join_windows_path(steam, R"(steamapps\libraryfolders.vdf)"), std::string(text));
    folders.add_file(join_windows_path(steam, R"(steamapps\appmanifest_1.acf)"), std::string(text));
    FixedEnvironment environment({}, std::nullopt);
    GameScanMachine machine{registry, folders, environment};
    std::vector<GameEntry> found;
    add_steam_games(machine, found);
    std::vector<std::string> libraries{std::string(steam)};
    for (const auto& [key, value] : read_vdf_pairs(text))
        if (equal_ascii_case(key, "path")) libraries.push_back(value);
    // An installdir that is empty or "." names the common folder itself.
    const auto within_a_library = [&](const std::string& folder) {
        return std::ranges::any_of(libraries, [&](const std::string& library) {
            const std::string common = join_windows_path(library, R"(steamapps\common)");
            return folder.starts_with(common) && (folder.size() == common.size() || folder[common.size()] == '\\');
        });
    };
    for (const auto& game : found) {
        fuzz_check(game.store == "Steam", "a game found in Steam's files is Steam's");
        fuzz_check(!game.exe, "Steam's files name no exe");
        fuzz_check(!game.install_folder || within_a_library(*game.install_folder),
                   "the install folder lies within a library's common folder");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_pairs_round_trip(text);
    check_steam_scan(text);
    return 0;
}
