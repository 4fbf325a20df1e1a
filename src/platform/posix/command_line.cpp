#include "platform/command_line.hpp"

#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <iterator>

// Linux keeps the arguments, each ended by a NUL byte, where any code of the process can
// read them, so no one has to pass main's on.
std::vector<std::string> command_line_args() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        args.push_back(bytes.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return args;
}

std::string working_folder() {
    std::string folder(256, '\0');
    for (;;) {
        if (::getcwd(folder.data(), folder.size())) {
            folder.resize(folder.find('\0'));
            return folder;
        }
        if (errno != ERANGE) return {};
        folder.resize(folder.size() * 2);
    }
}
