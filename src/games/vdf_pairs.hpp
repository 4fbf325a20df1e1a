// Steam's line-based text files (libraryfolders.vdf, appmanifest_*.acf) read as flat key and
// value pairs.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using VdfPair = std::pair<std::string, std::string>;

// One pair for each line that holds exactly two complete double-quoted strings, in file
// order. Inside quotes a backslash takes the next character as it is (\" and \\ give " and
// \); outside quotes everything but quotes is ignored. Nesting is not followed: braces and
// block names drop out, so every pair of every block arrives.
std::vector<VdfPair> read_vdf_pairs(std::string_view text);

// The value of the first pair whose key equals `key`, ASCII letter case aside.
std::optional<std::string> first_vdf_value(const std::vector<VdfPair>& pairs, std::string_view key);
