// UTF-8 text to and from the UTF-16 units of Windows' wide-character calls. Portable (no
// Windows header); the win32 layer reinterprets the units as wchar_t, which mingw and
// MSVC make 16 bits wide.
#pragma once
#include <string>
#include <string_view>

// The UTF-16 form of the text followed by one 0 unit, ready to pass as a NUL-terminated
// wide string (result.data()); result.back() is that 0, so result.size() - 1 units are the
// text. Ill-formed UTF-8 becomes U+FFFD, one for each maximal ill-formed subpart. A NUL
// byte inside the text is kept as a 0 unit, so Windows sees the text end there.
std::u16string to_wide_nul(std::string_view utf8);

// UTF-8 text from UTF-16 units; every unit that is not part of a valid surrogate pair
// (a lone high or low surrogate) becomes U+FFFD. 0 units are converted like any other.
std::string from_wide(std::u16string_view units);

// The same for a fixed-size buffer that Windows filled: the units up to the first 0 unit,
// or the whole buffer when it holds none (PROCESSENTRY32W's szExeFile, a class name).
std::string from_wide_until_nul(std::u16string_view buffer);
