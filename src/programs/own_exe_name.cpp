#include "programs/own_exe_name.hpp"

#include "base/text.hpp"
#include "programs/exe_name.hpp"

std::string own_exe_name(Environment& environment) {
    const auto path = environment.own_exe_path();
    if (!path) return {};
    return normalize_exe_name(replace_invalid_utf8(*path));
}
