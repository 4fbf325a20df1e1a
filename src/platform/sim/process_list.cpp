/*
 * Answers questions about running programs from the desktop's program list, reading it afresh on
 * each call.
 */
#include "platform/sim/process_list.hpp"

std::optional<std::string> SimProcessList::image_path(uint32_t pid) {
    return desktop_->with([&](LiveDesktopState& d) -> std::optional<std::string> {
        for (const SimProgram& program : d.programs)
            if (program.pid == pid && program.path_readable) return program.image_path;
        return std::nullopt;
    });
}

std::vector<ProcessEntry> SimProcessList::snapshot() {
    return desktop_->with([](LiveDesktopState& d) {
        std::vector<ProcessEntry> entries;
        // A failed snapshot looks like an empty list, since the return type has no place for an
        // error.
        if (d.snapshot_fails) return entries;
        for (const SimProgram& program : d.programs) {
            const auto slash = program.image_path.find_last_of('\\');
            // C:\Games\a.exe is listed as a.exe, and a path without a backslash is listed whole.
            entries.push_back({program.pid, slash == std::string::npos ? program.image_path
                                                                       : program.image_path.substr(slash + 1)});
        }
        return entries;
    });
}
