// From a process id to the exe name of its program, in the normal form of normalize_exe_name.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/process_list.hpp"

using ProcessMap = std::map<uint32_t, std::string>;

// Every process of one system snapshot under its id (a later entry for an id replaces an
// earlier one); empty when no snapshot can be taken. Built fresh on each call.
ProcessMap process_exe_map(ProcessList& processes);

// The exe name of the process's program; none when the process can't be opened or won't
// give its image path.
std::optional<std::string> exe_name_of_pid(ProcessList& processes, uint32_t pid);
