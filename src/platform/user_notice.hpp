// A notice the user has to act on, given the way this platform's programs give one. The
// caller goes on at once.
#pragma once
#include <string>

// On Windows, where a program of the desktop has no console, a message box with `title`,
// which waits for the user on a thread of its own. Elsewhere the text alone, as a line on
// standard output, where the user who started the program looks.
void tell_user(const std::string& title, const std::string& text);
