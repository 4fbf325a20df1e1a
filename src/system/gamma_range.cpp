#include "system/gamma_range.hpp"

#include "system/registry_number.hpp"

bool read_gamma_range(Registry& registry) {
    const auto value = registry.read_value(RegistryRoot::local_machine,
                                           R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM)", "GdiIcmGammaRange");
    if (!value) return false;
    const auto number = registry_number(*value);
    return number && *number >= 256;
}
