// The process's environment and the system's temporary folder, in UTF-8.
#pragma once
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
};
