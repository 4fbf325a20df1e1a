// Windows' own sentence for an error code, in UTF-8, as the win32 layer reports failures.
#pragma once
#include <windows.h>

#include <string>

std::string windows_error_text(DWORD code);
