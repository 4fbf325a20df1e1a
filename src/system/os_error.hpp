// The sentence a command answers when a Windows call fails and it has none of its own.
#pragma once
#include <cstdint>
#include <string>

// The system's message text for the code, then " (os error <code>)".
std::string os_error_sentence(uint32_t code);
