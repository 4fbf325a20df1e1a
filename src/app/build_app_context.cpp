/*
 * Builds the application's description on a thread with a stack size of the caller's choosing and
 * turns what can go wrong into a ContextFailure. The thread writes either the context or a
 * sentence into locals of the waiting caller, which reads them only after the join, so they need
 * no lock.
 */
#include "app/build_app_context.hpp"

#include <exception>
#include <optional>

#include "desktop/identity.hpp"
#include "platform/spawn_thread.hpp"
#include "platform/window_icon.hpp"

AppContext generate_app_context() {
    // An icon that cannot be loaded does not stop the start: the field is left empty and the
    // reason is dropped.
    auto icon = load_default_window_icon();
    return AppContext{
        .product_name = std::string(product_name),
        .version = BRIVEL_VERSION,
        .identifier = std::string(app_identifier),
        // Made hidden: start-up shows it unless the program was started for the tray.
        .windows = {WindowDeclaration{
            .label = std::string(main_window_label), .width = 1240, .height = 820, .centered = true, .visible = false}},
        .default_window_icon = icon ? std::optional(std::move(*icon)) : std::nullopt,
    };
}

std::expected<AppContext, ContextFailure> build_app_context(const std::function<AppContext()>& generate,
                                                            std::size_t stack_bytes) {
    std::optional<AppContext> context;
    std::string failure;
    // An exception must not leave the thread: it would end the process without a word.
    auto thread = spawn_thread("app-context", stack_bytes, [&] {
        try {
            context = generate();
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "an unknown error";
        }
    });
    if (!thread)
        return std::unexpected(ContextFailure{ContextFailure::Kind::thread_not_started,
                                              "unable to create thread with 8MiB stack: " + thread.error()});
    thread->join();
    // An empty context after the join means `generate` threw, and `failure` then holds its
    // message. This kind gives exit code 101, a thread that never started gives 1.
    if (!context)
        return std::unexpected(ContextFailure{ContextFailure::Kind::failed_inside,
                                              "building the application context failed: " + failure});
    return std::move(*context);
}
