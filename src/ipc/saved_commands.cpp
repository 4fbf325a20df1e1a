#include "ipc/saved_commands.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "ipc/settings_sequence.hpp"

Answer saved_add(AppShell&, Core& core, std::string name, Look look) {
    // The cut is not trimmed again: a name may end in the space that was its 40th character.
    SavedLook entry{.name = cut_chars(trim_white_space(name), saved_name_chars), .look = clamp_look(look)};
    return change_and_reply(*core.shared, [&entry](Config& config) {
        std::erase_if(config.saved, [&entry](const SavedLook& saved) { return saved.name == entry.name; });
        config.saved.push_back(std::move(entry));
    });
}

Answer saved_remove(AppShell&, Core& core, std::string name) {
    return change_and_reply(*core.shared, [&name](Config& config) {
        std::erase_if(config.saved, [&name](const SavedLook& saved) { return saved.name == name; });
    });
}
