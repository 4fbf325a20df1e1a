/*
 * Looks variables up by exact name, letter case included, and reports one set to empty text as
 * unset; a missing exe path gives an error code.
 */
#include "platform/sim/fixed_environment.hpp"

std::optional<std::string> FixedEnvironment::env(const std::string& name) {
    const auto variable = variables_.find(name);
    if (variable == variables_.end() || variable->second.empty()) return std::nullopt;
    return variable->second;
}

std::expected<std::string, uint32_t> FixedEnvironment::own_exe_path() {
    constexpr uint32_t error_file_not_found = 2;
    if (!exe_path_) return std::unexpected(error_file_not_found);
    return *exe_path_;
}
