// A game's default name from its exe name.
#pragma once
#include <string>
#include <string_view>

// The text with every trailing ".exe" removed, matched exactly and case-sensitively:
// foo.exe and foo.exe.exe give foo, ".exe" gives the empty text, foo.EXE stays whole.
std::string find_exe_suffix(std::string_view name);
