#include "shell/end_process.hpp"

#include <cstdio>
#include <cstdlib>

void end_process(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}
