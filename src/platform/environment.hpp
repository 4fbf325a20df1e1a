// The process's environment, the system's temporary folder and the program's own
// executable, in UTF-8.
#pragma once
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

class Environment {
public:
    virtual ~Environment() = default;
    // The variable's value; none when it is not set or empty. On Linux, APPDATA that the
    // environment lacks is answered with the XDG config folder, so settings outlive a run.
    virtual std::optional<std::string> env(const std::string& name) = 0;
    // The folder for temporary files, without a trailing separator (a drive's root keeps
    // its own); none when the system reports none.
    virtual std::optional<std::string> temp_dir() = 0;
    // The full path of the running program's executable, however long; the system's error
    // code when it cannot tell. On Windows it is UTF-8 with every unpaired surrogate as
    // U+FFFD; on Linux it is the path's bytes as they are, which need not be valid UTF-8.
    virtual std::expected<std::string, uint32_t> own_exe_path() = 0;
};
