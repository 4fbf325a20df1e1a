/*
 * Words the failures of argument decoding. decode_arg puts the missing-key reason inside the
 * invalid-args sentence, which then names key and command twice.
 */
#include "ipc/command_args.hpp"

#include "base/concat.hpp"

std::string invalid_args_sentence(std::string_view key, std::string_view command, std::string_view reason) {
    return concat("invalid args `", key, "` for command `", command, "`: ", reason);
}

std::string missing_key_reason(std::string_view command, std::string_view key) {
    return concat("command ", command, " missing required key ", key);
}
