// The world file that BRIVEL_SIM_WORLD names, read and parsed once: every part of the
// simulated machine takes its own members from the same reading.
#pragma once
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

struct SimWorldFile {
    std::string path;
    nlohmann::json world;  // one JSON object
};

// Null when the variable names no file. The file is read when first asked for and kept for
// as long as the variable names the same path; the sentence names the file and its fault.
std::expected<std::shared_ptr<const SimWorldFile>, std::string> sim_world_file();

// What `read` makes of the world, or its fault with the file named before it.
template <class Read>
auto read_sim_world(const SimWorldFile& file, Read&& read) -> decltype(read(file.world)) {
    auto part = read(file.world);
    if (!part) return std::unexpected("BRIVEL_SIM_WORLD " + file.path + ": " + part.error());
    return part;
}
