// The page calls the core's commands and window actions by names it keeps in lists of its
// own (its typed command map and its window-action type); these tests read those lists from
// the page's sources and hold them to the core's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ipc/dispatch.hpp"
#include "shell/window_actions.hpp"

namespace {

std::string page_source(const std::string& relative) {
    const auto path = std::filesystem::path(BRIVEL_UI_SOURCES) / relative;
    std::ifstream file(path);
    EXPECT_TRUE(file) << "can't read " << path;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text from `start` up to the first `end` after it; the test fails when either is missing.
std::string between(const std::string& text, const std::string& start, const std::string& end) {
    const auto from = text.find(start);
    EXPECT_NE(from, std::string::npos) << "no " << start;
    if (from == std::string::npos) return {};
    const auto to = text.find(end, from + start.size());
    EXPECT_NE(to, std::string::npos) << "no " << end << " after " << start;
    return text.substr(from + start.size(), to == std::string::npos ? std::string::npos : to - from - start.size());
}

// What `a` holds that `b` lacks.
std::set<std::string> missing_from(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> missing;
    std::ranges::set_difference(a, b, std::inserter(missing, missing.end()));
    return missing;
}

std::set<std::string> all_matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern); m != std::sregex_iterator(); ++m)
        found.insert((*m)[1]);
    return found;
}

}  // namespace

TEST(PageNames, ThePagesCommandMapNamesExactlyTheCoresCommands) {
    // Each command is a member at the map's first indentation: "  name: { args: ...".
    const std::string map = between(page_source("types/ipc.ts"), "export interface CommandMap {", "\n}");
    const std::set<std::string> page = all_matches(map, std::regex(R"(\n  ([A-Za-z_][A-Za-z0-9_]*): )"));
    std::set<std::string> core;
    for (std::string_view name : command_names()) core.emplace(name);
    EXPECT_FALSE(page.empty());
    EXPECT_EQ(missing_from(page, core), std::set<std::string>{}) << "the page calls commands the core lacks";
    EXPECT_EQ(missing_from(core, page), std::set<std::string>{}) << "the page's map lacks commands of the core";
}

TEST(PageNames, EveryWindowActionOfThePageIsOneTheCoreTakes) {
    const std::string type = between(page_source("shell/window.ts"), "export type WindowAction =", ";");
    const std::set<std::string> page = all_matches(type, std::regex(R"('([^']*)')"));
    EXPECT_FALSE(page.empty());
    for (const std::string& name : page) {
        SCOPED_TRACE(name);
        EXPECT_NE(find_window_action(name), nullptr);
    }
}
