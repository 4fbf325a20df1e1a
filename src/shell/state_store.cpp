#include "shell/state_store.hpp"

std::string missing_state_sentence(std::string_view field, std::string_view command) {
    return "state not managed for field `" + std::string(field) + "` on command `" + std::string(command) +
           "`. You must call `.manage()` before using this command";
}
