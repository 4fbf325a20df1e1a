/*
 * Gives the running program's exe name in normal form, or empty without a path.
 */
#include "system/own_exe_name.hpp"

#include "platform/own_exe_path.hpp"
#include "settings/text.hpp"
#include "switcher/exe_name.hpp"

std::string own_exe_name() {
    const auto path = own_exe_path();
    if (!path) return {};
    return normalize_exe_name(replace_invalid_utf8(*path));
}
