// The application's fixed description, handed to the shell once before it builds the
// application: its names, its version, its main window and its icon.
#pragma once
#include <cstddef>
#include <expected>
#include <functional>
#include <string>

#include "shell/app_context.hpp"

AppContext generate_app_context();

// How building the context went wrong; each way ends the program with a code of its own.
struct ContextFailure {
    enum class Kind {
        thread_not_started,  // the context's thread could not be started
        failed_inside,       // building the context failed on that thread
    };
    Kind kind;
    std::string sentence;
    int exit_code() const { return kind == Kind::failed_inside ? 101 : 1; }
};

inline constexpr std::size_t context_stack = std::size_t{8} << 20;

// `generate` (generate_app_context for the program) on a thread of its own with a stack
// of `stack_bytes`, waited for.
std::expected<AppContext, ContextFailure> build_app_context(const std::function<AppContext()>& generate,
                                                            std::size_t stack_bytes = context_stack);
