// The parts of the machine that commands read without `Core`. A part registered in the state
// store (by start-up, or by a test that scripts it) is the one used; without one, the
// machine's own is made and registered on first use.
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "platform/address_probe.hpp"
#include "platform/elevated_runner.hpp"
#include "platform/environment.hpp"
#include "platform/process_list.hpp"
#include "platform/registry.hpp"
#include "platform/registry_writer.hpp"
#include "platform/top_level_windows.hpp"
#include "platform/windows_disk.hpp"
#include "shell/state_store.hpp"

// Only the simulated registry can fail to be made: its world file's sentence.
std::expected<std::shared_ptr<Registry>, std::string> command_registry(StateStore& state);
std::expected<std::shared_ptr<RegistryWriter>, std::string> command_registry_writer(StateStore& state);
std::expected<std::shared_ptr<ElevatedRunner>, std::string> command_elevated_runner(StateStore& state);
std::shared_ptr<Environment> command_environment(StateStore& state);
// The disk with Windows paths; only the simulated one can fail: its world file's sentence.
std::expected<std::shared_ptr<WindowsDisk>, std::string> command_windows_disk(StateStore& state);
// Only a probe that the simulated world pins can fail to be made: its world file's sentence.
std::expected<std::shared_ptr<AddressProbe>, std::string> command_address_probe(StateStore& state);

// The live desktop's parts, which start-up registers with the desktop the program watches,
// or the missing-state sentence for `command` before it has.
std::expected<std::shared_ptr<TopLevelWindows>, std::string> command_windows(StateStore& state,
                                                                            std::string_view command);
std::expected<std::shared_ptr<ProcessList>, std::string> command_processes(StateStore& state,
                                                                          std::string_view command);
