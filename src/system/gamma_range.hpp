// Whether Windows lets gamma ramps stray as far from the identity as the program's curves
// need: the machine-wide value GdiIcmGammaRange, 256 or more for the full range.
#pragma once
#include <expected>
#include <string>

#include "platform/elevated_runner.hpp"
#include "platform/registry.hpp"

// True when the value holds a number of at least 256; every failure to read it is false.
bool read_gamma_range(Registry& registry);

// Has Windows' registry tool, elevated with the user's consent, allow the full range; then
// answers the value read again. Only a refused start or a run that did not end with 0 within
// 15 seconds answer a sentence; a successful run is logged.
std::expected<bool, std::string> gamma_range_unlock(Registry& registry, ElevatedRunner& runner);
