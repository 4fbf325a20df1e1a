// The parts of the machine that commands read without `Core`. A part registered in the state
// store (by start-up, or by a test that scripts it) is the one used; without one, the
// machine's own is made and registered on first use.
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "platform/address_probe.hpp"
#include "platform/environment.hpp"
#include "platform/registry.hpp"
#include "platform/windows_disk.hpp"
#include "shell/state_store.hpp"

// Only the simulated registry can fail to be made: its world file's sentence.
std::expected<std::shared_ptr<Registry>, std::string> command_registry(StateStore& state);
std::shared_ptr<Environment> command_environment(StateStore& state);
// The disk with Windows paths; only the simulated one can fail: its world file's sentence.
std::expected<std::shared_ptr<WindowsDisk>, std::string> command_windows_disk(StateStore& state);
// Only a probe that the simulated world pins can fail to be made: its world file's sentence.
std::expected<std::shared_ptr<AddressProbe>, std::string> command_address_probe(StateStore& state);
