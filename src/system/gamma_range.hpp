// Whether Windows lets gamma ramps stray as far from the identity as the program's curves
// need: the machine-wide value GdiIcmGammaRange, 256 or more for the full range.
#pragma once
#include "platform/registry.hpp"

// True when the value holds a number of at least 256; every failure to read it is false.
bool read_gamma_range(Registry& registry);
