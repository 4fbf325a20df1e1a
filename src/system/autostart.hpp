// Starting with Windows: one value in the current user's Run key that starts the program's
// own exe quietly in the tray. The value itself is the only record of the choice.
#pragma once
#include <expected>
#include <string>

#include "platform/environment.hpp"
#include "platform/registry.hpp"
#include "platform/registry_writer.hpp"

// True when the Run value is there as a text of any kind, whatever it says; every failure
// to read it is false.
bool read_autostart_value(Registry& registry);

// Writes the Run value (on), with the program's own exe as `environment` tells it, or deletes
// it (off), then answers what the registry holds, read back. A failed Windows call answers
// its system sentence; a failed delete is not one.
std::expected<bool, std::string> set_autostart(Registry& registry, RegistryWriter& writer, Environment& environment,
                                               bool on);
