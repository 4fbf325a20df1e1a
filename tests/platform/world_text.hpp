// A world file's text read the way the program reads it: parsed once, then each part's reader.
#pragma once
#include <expected>
#include <string_view>

#include "platform/sim/world/world_reader.hpp"

// What `read` makes of the world, or the first fault of the text or of the part.
template <class Read>
auto read_world_text(std::string_view text, Read&& read) -> decltype(read(nlohmann::json{})) {
    auto world = parse_world(text);
    if (!world) return std::unexpected(world.error());
    return read(*world);
}
