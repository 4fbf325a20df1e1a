// The running program's own exe name, in the form in which exe names are compared.
#pragma once
#include <string>

#include "platform/environment.hpp"

// The file name of the program's own path as `environment` tells it, as text (what is not
// valid UTF-8 replaced by U+FFFD), in the normal form of normalize_exe_name; the empty text
// when the path cannot be had or names no file. No locks, no side effects.
std::string own_exe_name(Environment& environment);
