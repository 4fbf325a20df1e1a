/*
 * Turns crosshair settings into a list of coloured shapes around the centre of the box. Size and
 * thickness are raised to at least 1 and the colours parsed first; then the style picks its
 * shapes, and a builder adds each one with its outline just before it. List order is painting
 * order, so the centre dot, added last, lies over the arms. An unknown style adds no shapes of its
 * own, though the dot can still be drawn.
 */
#include "crosshair/crosshair_figure.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Expects 0-9 or a-f; capitals have to be lowered beforehand.
uint8_t hex_digit(char c) {
    return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10);
}

// The colour when it is #rrggbb, else the fallback; valid_hex_color leaves it in lower case.
Rgb color_of(std::string_view text, std::string_view fallback) {
    const std::string hex = valid_hex_color(text, fallback);
    const auto byte = [&](std::size_t at) { return static_cast<uint8_t>(hex_digit(hex[at]) * 16 + hex_digit(hex[at + 1])); };
    return {byte(1), byte(3), byte(5)};
}

class FigureBuilder {
public:
    FigureBuilder(Rgb color, std::optional<Rgb> outline, double thickness)
        : color_(color), outline_(outline), thickness_(thickness) {}

    // Bars and the dot: filled, with a 2-unit border of which the outer half shows.
    void solid(FigureShape shape) {
        // The shape is copied here because the next line moves from it. The fill painted next
        // covers the inner half of this border.
        if (outline_) parts_.push_back({shape, *outline_, FigureStroke{2}});
        parts_.push_back({std::move(shape), color_, FigureFill{}});
    }
    // Ring, chevron and box: a line, over a line 2 units wider in the outline colour.
    void line(FigureShape shape) {
        if (outline_) parts_.push_back({shape, *outline_, FigureStroke{thickness_ + 2}});
        parts_.push_back({std::move(shape), color_, FigureStroke{thickness_}});
    }
    std::vector<FigurePart> parts() && { return std::move(parts_); }

private:
    Rgb color_;
    std::optional<Rgb> outline_;
    double thickness_;
    std::vector<FigurePart> parts_;
};

}  // namespace

CrosshairFigure crosshair_figure(const Crosshair& crosshair, double box) {
    const Crosshair defaults;
    const double cx = box / 2, cy = box / 2;
    const double t = std::max(1.0, static_cast<double>(crosshair.thickness));
    const double s = std::max(1.0, static_cast<double>(crosshair.size));
    const double g = crosshair.gap;
    const std::optional<Rgb> outline =
        crosshair.outline ? std::optional(color_of(crosshair.outline_color, defaults.outline_color)) : std::nullopt;
    FigureBuilder figure(color_of(crosshair.color, defaults.color), outline, t);

    const std::string& style = crosshair.style;
    // The t style is the cross without this upper arm.
    if (style == "cross") figure.solid(FigureRect{cx - t / 2, cy - g - s, t, s});
    if (style == "cross" || style == "t") {
        figure.solid(FigureRect{cx - t / 2, cy + g, t, s});
        figure.solid(FigureRect{cx - g - s, cy - t / 2, s, t});
        figure.solid(FigureRect{cx + g, cy - t / 2, s, t});
    } else if (style == "circle") {
        figure.line(FigureCircle{{cx, cy}, g + s / 2});
    } else if (style == "chevron") {
        figure.line(FigurePolyline{{{cx - s, cy + g + 0.7 * s}, {cx, cy + g}, {cx + s, cy + g + 0.7 * s}}});
    } else if (style == "box") {
        // Half the side. The line runs through the middle of where a cross's arms would lie: gap 4
        // and size 6 give 7.
        const double e = g + s / 2;
        figure.line(FigureRect{cx - e, cy - e, 2 * e, 2 * e});
    }
    if (style == "dot" || crosshair.dot) {
        // With size 8 and thickness 2 the dot style gets a radius of 2 + 1 = 3; a dot added to
        // another style gets 1.5.
        const double radius = style == "dot" ? std::max(1.0, s / 4 + t / 2) : std::max(1.0, 0.75 * t);
        figure.solid(FigureCircle{{cx, cy}, radius});
    }
    return {std::move(figure).parts(), std::min<double>(crosshair.opacity, 100) / 100};
}
