// The system's sentence for an errno value, as the Linux layer reports failures.
#pragma once
#include <string>
#include <system_error>

inline std::string posix_error_text(int code) {
    return std::system_category().message(code) + " (error " + std::to_string(code) + ")";
}
