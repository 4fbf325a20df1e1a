// The system's own sentence for a Windows error code, as a failed call reports it.
#pragma once
#include <cstdint>
#include <string>

// The message text in UTF-8 without its closing line break; empty when the system has none.
std::string os_error_message(uint32_t code);

// How a failed Windows call is told wherever nothing more particular is said: the message
// text, then " (os error <code>)".
std::string os_error_sentence(uint32_t code);
