/*
 * Reduces names to ASCII letters and digits, byte by byte and without regard to locale.
 */
#include "games/game_names.hpp"

#include "base/ascii.hpp"

namespace {

bool is_ascii_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string game_name_key(std::string_view name) {
    std::string key;
    for (const char c : name)
        if (is_ascii_alnum(c)) key += ascii_lower(c);
    return key;
}

std::string name_initials(std::string_view name) {
    std::string initials;
    bool in_run = false;
    for (const char c : name) {
        // Any other byte ends a run, including those of an accented letter, so "Pokémon" gives pm.
        if (is_ascii_alnum(c) && !in_run) initials += ascii_lower(c);
        in_run = is_ascii_alnum(c);
    }
    return initials;
}
