/*
 * Puts together the fixed description of the application and can do so on a separate thread with a
 * larger stack. The caller blocks until that thread has ended, then takes the result out of a
 * local variable the two share.
 */
#include "app/app_context.hpp"

#include <optional>

#include "app/identity.hpp"
#include "platform/spawn_thread.hpp"
#include "platform/window_icon.hpp"

namespace {
constexpr std::size_t context_stack = std::size_t{8} << 20;
}  // namespace

AppContext generate_app_context() {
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

std::expected<AppContext, std::string> build_app_context() {
    std::optional<AppContext> context;
    // Capturing `context` by reference holds only because the join comes before this function
    // returns or reads it.
    auto thread = spawn_thread("app-context", context_stack, [&context] { context = generate_app_context(); });
    if (!thread) return std::unexpected("unable to create thread with 8MiB stack: " + thread.error());
    thread->join();
    return std::move(*context);
}
