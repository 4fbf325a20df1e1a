// The disk as Windows names it: folders and files under drive letters, and the environment
// whose variables name the system's folders (ProgramData among them).
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "platform/environment.hpp"
#include "platform/folder_reader.hpp"

struct WindowsDisk {
    std::shared_ptr<FolderReader> folders;
    std::shared_ptr<Environment> environment;
};

// Windows' own disk and environment; on Linux the simulated drives and environment of the
// world file that BRIVEL_SIM_WORLD names, or the plausible desktop's without one. Only the
// simulated disk can fail: a world file that cannot be read or whose drives are wrong, with
// the sentence that says why.
std::expected<WindowsDisk, std::string> make_windows_disk();
