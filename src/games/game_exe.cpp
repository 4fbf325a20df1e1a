/*
 * Settles an entry's exe in three steps that each run only if the one before gave nothing. The
 * folder walk gathers lower-cased names and sizes without judging them; the choice then drops
 * tools and ranks the rest by score, with size deciding between equals. An entry can end without
 * an exe.
 */
#include "games/game_exe.hpp"

#include <algorithm>
#include <array>
#include <deque>

#include "base/lower_case.hpp"
#include "games/find_exe_suffix.hpp"
#include "games/game_filters.hpp"
#include "games/game_names.hpp"
#include "games/windows_path.hpp"

namespace {

struct KnownExe {
    std::string_view key;
    std::string_view exe;
};
// Keys are compared whole, in the form game_name_key gives: "Assetto Corsa" becomes assettocorsa
// and finds acs.exe, while a longer title that begins with it finds nothing here.
constexpr std::array<KnownExe, 5> known_exes{{
    {"roblox", "robloxplayerbeta.exe"},
    {"assettocorsa", "acs.exe"},
    {"valorant", "valorant-win64-shipping.exe"},
    {"fortnite", "fortniteclient-win64-shipping.exe"},
    {"leagueoflegends", "league of legends.exe"},
}};

// Folders of installers, runtimes and engine files, where the game's own exe never is.
constexpr std::array<std::string_view, 9> unentered_folders{
    "_commonredist", "redist", "directx", "__installer", "content", "support", "engine", "easyanticheat", "battleye"};

// The install folder is depth 0, so a\b\c below it is still listed, but the folders inside c are
// not.
constexpr uint32_t deepest_listed = 3;
constexpr std::size_t walk_budget = 3000;

// A link or junction names another folder, possibly one above it: never entered.
bool is_real_folder(const FolderEntry& entry) {
    // Only tags with the name surrogate bit are refused; a folder with another kind of reparse
    // point is still walked.
    const bool surrogate = (entry.attributes & file_attribute::reparse_point) &&
                           (entry.reparse_tag & reparse_tag::name_surrogate_bit);
    return (entry.attributes & file_attribute::directory) && !surrogate;
}

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// For "Half-Life 2" the key is halflife2 and the initials are hl2, so hl2.exe scores 1. Stems
// under three characters never match, as they occur in too many names, and an empty key is refused
// because every stem contains it.
int score(const ExeCandidate& candidate, const std::string& key, const std::string& initials) {
    if (holds(candidate.file_name, "shipping")) return 2;
    const std::string stem = game_name_key(find_exe_suffix(candidate.file_name));
    const bool matches = holds(key, stem) || holds(stem, key) || stem == initials;
    return stem.size() >= 3 && !key.empty() && matches ? 1 : 0;
}

}  // namespace

std::optional<std::string> known_game_exe(std::string_view key) {
    const auto found = std::ranges::find(known_exes, key, &KnownExe::key);
    if (found == known_exes.end()) return std::nullopt;
    return std::string(found->exe);
}

std::vector<ExeCandidate> find_game_exes(FolderReader& folders, std::string_view folder) {
    struct Item {
        std::string folder;
        uint32_t depth;
    };
    std::deque<Item> queue{{std::string(folder), 0}};
    std::size_t budget = walk_budget;
    std::vector<ExeCandidate> candidates;
    while (!queue.empty()) {
        // The item is moved out because pop_front destroys the queue's element while the callback
        // still needs its folder and depth.
        const Item item = std::move(queue.front());
        queue.pop_front();
        bool spent = false;
        // A folder that cannot be opened or breaks off midway gives what it gave.
        folders.list(item.folder, [&](const FolderEntry& entry) {
            // Files and folders both use up the budget. Returning false ends only this folder's
            // listing, so the flag is what stops the outer loop; the candidates met so far are
            // kept.
            if (budget == 0) {
                spent = true;
                return false;
            }
            --budget;
            std::string lowered = to_lower_case(entry.name);
            if (is_real_folder(entry)) {
                const bool named_off = std::ranges::find(unentered_folders, lowered) != unentered_folders.end();
                if (item.depth < deepest_listed && !named_off)
                    queue.push_back({join_windows_path(item.folder, entry.name), item.depth + 1});
            } else if (lowered.size() >= 4 && lowered.ends_with(".exe")) {
                candidates.push_back({std::move(lowered), entry.size});
            }
            return true;
        });
        if (spent) break;
    }
    return candidates;
}

std::optional<std::string> prefer_shipping_exe(const std::vector<ExeCandidate>& candidates, std::string_view name) {
    const std::string key = game_name_key(name), initials = name_initials(name);
    const ExeCandidate* best = nullptr;
    int best_score = -1;
    for (const auto& candidate : candidates) {
        // Tools go before scoring, since a crash reporter with "shipping" in its name would
        // otherwise score 2 and beat the game.
        if (is_skipped_exe(candidate.file_name)) continue;
        const int s = score(candidate, key, initials);
        // At equal score and size the later one wins.
        if (!best || s > best_score || (s == best_score && candidate.size >= best->size)) {
            best = &candidate;
            best_score = s;
        }
    }
    if (!best) return std::nullopt;
    return best->file_name;
}

void choose_game_exe(FolderReader& folders, GameEntry& entry) {
    // The table is asked first, so it overrides even an exe the launcher named.
    if (auto known = known_game_exe(game_name_key(entry.name))) {
        entry.exe = std::move(known);
        return;
    }
    if (entry.exe || !entry.install_folder) return;
    entry.exe = prefer_shipping_exe(find_game_exes(folders, *entry.install_folder), entry.name);
}
