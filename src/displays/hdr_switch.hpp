// HDR on or off for one display, at once: no trial and no revert.
#pragma once
#include <expected>
#include <string>

#include "platform/display_config.hpp"

// Logs the request, then asks Windows to switch HDR on the monitor of the display's first
// active path, falling back once to the advanced-colour switch. "That display isn't
// connected any more." when no active path has that GDI name; the second refusal's code in
// the sentence when Windows refuses both.
std::expected<void, std::string> display_set_hdr(DisplayConfig& config, const std::string& device, bool on);
