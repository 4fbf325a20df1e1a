/*
 * Cuts ".exe" endings off a view, then copies the rest.
 */
#include "games/find_exe_suffix.hpp"

std::string find_exe_suffix(std::string_view name) {
    while (name.ends_with(".exe")) name.remove_suffix(4);
    return std::string(name);
}
