// Passing a failure on. TRY(e) is the value of the std::expected `e`, or, when `e` holds an
// error, returns that error from the enclosing function at once:
//     auto listener = TRY(Socket::listen(address, port));
//     TRY(tray.set_tooltip(text));  // std::expected<void, E>: no value to take
// It is a statement expression (GCC and Clang, the compilers of this code), the one form in
// which an expression can return from its function. Keep other temporaries out of the
// expression around it (`f(std::string(a), TRY(b))`): GCC does not destroy those made before
// it when it returns. A statement of its own, a declaration or an assignment is always safe.
#pragma once
#include <expected>
#include <utility>

#define TRY(...)                                                                  \
    __extension__({                                                               \
        auto&& try_result_ = (__VA_ARGS__);                                       \
        if (!try_result_) return std::unexpected(std::move(try_result_).error()); \
        *std::move(try_result_);                                                  \
    })
