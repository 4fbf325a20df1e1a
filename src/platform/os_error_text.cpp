/*
 * Joins message and number; without a message, code 5 gives " (os error 5)".
 */
#include "platform/os_error_text.hpp"

std::string os_error_sentence(uint32_t code) {
    return os_error_message(code) + " (os error " + std::to_string(code) + ")";
}
