#include "programs/exe_name.hpp"

#include "base/lower_case.hpp"
#include "base/text.hpp"

std::string normalize_exe_name(std::string_view text) {
    const std::string trimmed = trim_white_space(text);
    std::string_view name = trimmed;
    while (!name.empty() && name.front() == '"') name.remove_prefix(1);
    while (!name.empty() && name.back() == '"') name.remove_suffix(1);
    if (const auto slash = name.find_last_of("\\/"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string normal = to_lower_case(trim_white_space(name));
    if (!normal.empty() && !normal.ends_with(".exe")) normal += ".exe";
    return normal;
}
