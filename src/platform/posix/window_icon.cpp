/*
 * Answers every request for the default icon with an error sentence.
 */
#include "platform/window_icon.hpp"

std::expected<RgbaImage, std::string> load_default_window_icon() {
    return std::unexpected("A Linux program carries no icon of its own.");
}
