/*
 * Writes the text to standard output and flushes it at once.
 */
#include "platform/user_notice.hpp"

#include <iostream>

void tell_user(const std::string&, const std::string& text) { std::cout << text << std::endl; }
