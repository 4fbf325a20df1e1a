// Taking a value that cannot fail. MUST(e) is the value of the std::expected `e` where the
// code around it rules the failure out, as a settings change that refuses nothing does:
//     const Config copy = MUST(change_settings(shared, [](Config& c) { c.enabled = true; }));
// If the impossible happens, the program ends at once (std::abort), the sentence and the MUST's place on stderr.
#pragma once
#include <expected>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>

namespace must_detail {
[[noreturn]] void end_program(std::string_view sentence, const std::source_location& where);

template <class Result>
auto value_of(Result&& result, const std::source_location& where = std::source_location::current()) {
    if (!result) end_program(result.error(), where);
    if constexpr (!std::is_void_v<typename std::remove_cvref_t<Result>::value_type>)
        return *std::forward<Result>(result);
}
}  // namespace must_detail

#define MUST(...) must_detail::value_of((__VA_ARGS__))
