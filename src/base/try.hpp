// Passing a failure on. TRY(e) is the value of the std::expected `e`, or, when `e` holds an
// error, returns that error from the enclosing function at once:
//     auto listener = TRY(Socket::listen(address, port));
//     TRY(tray.set_tooltip(text));  // std::expected<void, E>: no value to take
//     (void)TRY(undo(trial));       // a value that is not wanted
// It is a statement expression (GCC and Clang, the compilers of this code), the one form in
// which an expression can return from its function. Keep other temporaries out of the
// expression around it (`f(std::string(a), TRY(b))`): GCC does not destroy those made before
// it when it returns. A statement of its own, a declaration or an assignment is always safe.
// A named result is copied from, not moved from: it is still whole afterwards.
#pragma once
#include <expected>
#include <utility>

#define TRY(...)                                                                  \
    __extension__({                                                               \
        auto&& try_result_ = (__VA_ARGS__);                                       \
        using try_type_ = decltype(try_result_);                                  \
        if (!try_result_)                                                         \
            return std::unexpected(std::forward<try_type_>(try_result_).error()); \
        *std::forward<try_type_>(try_result_);                                    \
    })
