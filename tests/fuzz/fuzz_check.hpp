// What a fuzz target does when a rule that must always hold is broken: says which and aborts,
// so that libFuzzer keeps the input as a crash.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void fuzz_check(bool holds, std::string_view rule) {
    if (holds) return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
    std::abort();
}
