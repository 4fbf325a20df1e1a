// The one form in which the program writes and compares exe names: the file name part of a
// path, lower case, ending in ".exe". Names in this form compare byte for byte.
#pragma once
#include <string>
#include <string_view>

// C:\Games\Foo.EXE (quoted or not) gives foo.exe, Foo gives foo.exe, foo.exe.bak gives
// foo.exe.bak.exe; a text of only white space gives the empty text.
std::string normalize_exe_name(std::string_view text);
