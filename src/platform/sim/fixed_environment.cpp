#include "platform/sim/fixed_environment.hpp"

std::optional<std::string> FixedEnvironment::env(const std::string& name) {
    const auto variable = variables_.find(name);
    if (variable == variables_.end() || variable->second.empty()) return std::nullopt;
    return variable->second;
}
