// Works out what belongs on the screen from the settings and the live state, and sends the
// colour-apply thread only what changed.
#pragma once
#include <optional>

#include "engine/active.hpp"
#include "engine/core_shared.hpp"

// The new Active when it differs from the last one (or there was none); none otherwise.
std::optional<Active> apply_effective_look(CoreShared& shared);
