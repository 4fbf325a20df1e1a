// The phone's changes to the settings. Each goes the way every settings change goes: changed
// and copied under the settings lock, then saved and put on screen outside it; the copy
// taken right after the change comes back.
#pragma once
#include <optional>
#include <string_view>

#include "base/json.hpp"
#include "engine/core_shared.hpp"

enum class PhoneSwitch { enabled, crosshair, boost };

// "enabled", "crosshair" or "boost", byte for byte; none for anything else.
std::optional<PhoneSwitch> phone_switch_named(std::string_view what);

// Colours on or off; the crosshair overlay; Dira Zured, which takes zoom with it when it goes
// off (and leaves zoom as it is when it comes on).
Config phone_set_switch(CoreShared& shared, PhoneSwitch which, bool on);

// The saved look, clamped, becomes the edit target's look; the saved entry stays as it is.
Config phone_apply_saved(CoreShared& shared, const Look& look);

// Saturation, vibrance, brightness and contrast of `body` laid over the target's look, the
// whole patch dropped when one of them does not fit its field; then all fifteen clamped.
Config phone_patch_look(CoreShared& shared, const Json& body);
