// The crosshair figure as shapes in a square box: the same drawing the page makes of the
// same settings, so what the user tunes is what the overlay shows.
#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "settings/crosshair.hpp"

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FigurePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const FigurePoint&, const FigurePoint&) = default;
};
// Drawn with crisp edges: a half-pixel position snaps to a whole pixel.
struct FigureRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const FigureRect&, const FigureRect&) = default;
};
struct FigureCircle {
    FigurePoint centre;
    double radius = 0;
    friend bool operator==(const FigureCircle&, const FigureCircle&) = default;
};
// An open line with mitred joins and square ends.
struct FigurePolyline {
    std::vector<FigurePoint> points;
    friend bool operator==(const FigurePolyline&, const FigurePolyline&) = default;
};
using FigureShape = std::variant<FigureRect, FigureCircle, FigurePolyline>;

struct FigureFill {
    friend bool operator==(const FigureFill&, const FigureFill&) = default;
};
// A line of this width centred on the shape's edge.
struct FigureStroke {
    double width = 0;
    friend bool operator==(const FigureStroke&, const FigureStroke&) = default;
};

struct FigurePart {
    FigureShape shape;
    Rgb color;
    std::variant<FigureFill, FigureStroke> paint;
    friend bool operator==(const FigurePart&, const FigurePart&) = default;
};

struct CrosshairFigure {
    std::vector<FigurePart> parts;  // painted in order, each over the ones before
    double opacity = 1.0;           // of the whole picture, after the parts are painted
    friend bool operator==(const CrosshairFigure&, const CrosshairFigure&) = default;
};

// The figure centred in a box `box` units wide and high. Settings as read from config.json
// may be out of range: a size or thickness of 0 is drawn as 1, a colour that isn't #rrggbb
// as the default colour, an opacity above 100 as 100.
CrosshairFigure crosshair_figure(const Crosshair& crosshair, double box);
