#include "programs/process_names.hpp"

#include "programs/exe_name.hpp"

ProcessMap process_exe_map(ProcessList& processes) {
    ProcessMap map;
    for (const ProcessEntry& entry : processes.snapshot()) map.insert_or_assign(entry.pid, normalize_exe_name(entry.exe_file));
    return map;
}

std::optional<std::string> exe_name_of_pid(ProcessList& processes, uint32_t pid) {
    const std::optional<std::string> path = processes.image_path(pid);
    if (!path) return std::nullopt;
    return normalize_exe_name(*path);
}
