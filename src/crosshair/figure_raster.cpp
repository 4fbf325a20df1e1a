/*
 * Paints a crosshair figure into a square pixel image. Each part becomes a region, an area test
 * with bounds in figure units, and the canvas uses that test to learn how much of each pixel
 * within the bounds is covered. The part's colour is then blended over what earlier parts left.
 * Once all parts are painted, the premultiplied colour is divided back out and the figure's
 * opacity applied to alpha.
 */
#include "crosshair/figure_raster.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

struct Vec {
    double x = 0;
    double y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
Vec of(FigurePoint p) { return {p.x, p.y}; }

struct Bounds {
    double left, top, right, bottom;
};

// The part's painted area, in figure units.
struct Region {
    // Pixels outside are not tested, so bounds that are too small would cut the shape off.
    Bounds bounds;
    bool crisp;  // sampled once at each pixel's centre instead of smoothed
    std::function<bool(Vec)> contains;
};

bool in_rect(Vec p, double left, double top, double right, double bottom) {
    // The left and top edges belong to the rectangle, the right and bottom ones don't. At one unit
    // per pixel, a bar from 119.5 to 120.5 takes just the pixel centred on 119.5 and stays one
    // pixel wide.
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

Region rect_region(const FigureRect& r, const std::variant<FigureFill, FigureStroke>& paint) {
    if (std::holds_alternative<FigureFill>(paint))
        return {{r.x, r.y, r.x + r.width, r.y + r.height}, true,
                [r](Vec p) { return in_rect(p, r.x, r.y, r.x + r.width, r.y + r.height); }};
    const double h = std::get<FigureStroke>(paint).width / 2;
    return {{r.x - h, r.y - h, r.x + r.width + h, r.y + r.height + h}, true, [r, h](Vec p) {
                // When the stroke is at least as wide as a side of the rectangle, the inner
                // rectangle contains nothing and no hole is left.
                return in_rect(p, r.x - h, r.y - h, r.x + r.width + h, r.y + r.height + h) &&
                       !in_rect(p, r.x + h, r.y + h, r.x + r.width - h, r.y + r.height - h);
            }};
}

Region circle_region(const FigureCircle& c, const std::variant<FigureFill, FigureStroke>& paint) {
    const Vec centre = of(c.centre);
    const double h = std::holds_alternative<FigureStroke>(paint) ? std::get<FigureStroke>(paint).width / 2 : 0;
    const double reach = c.radius + h;
    const Bounds bounds{centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
    if (std::holds_alternative<FigureFill>(paint))
        return {bounds, false, [centre, r = c.radius](Vec p) { return dot(p - centre, p - centre) <= r * r; }};
    return {bounds, false, [centre, r = c.radius, h](Vec p) {
                return std::abs(std::sqrt(dot(p - centre, p - centre)) - r) <= h;
            }};
}

using Convex = std::vector<Vec>;  // corners in order, either way round

bool in_convex(const Convex& shape, Vec p) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // The sign tells on which side of this edge the point lies. A point inside a convex shape
        // doesn't get both signs, whichever way the corners run; one on an edge gives 0 there and
        // still counts as inside.
        const double side = cross(shape[(i + 1) % shape.size()] - shape[i], p - shape[i]);
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

// The line as convex pieces: one rectangle per segment, the two ends squared off half the
// width beyond the end points, and one mitred corner at each joint. (The chevron's joint,
// 110 degrees, is far inside any miter limit, so none applies.)
std::vector<Convex> stroke_pieces(const std::vector<FigurePoint>& points, double h) {
    std::vector<Convex> pieces;
    std::vector<Vec> direction;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec d = of(points[i + 1]) - of(points[i]);
        const double length = std::sqrt(dot(d, d));
        // Two equal points have no direction; a fixed one avoids dividing by zero.
        direction.push_back(length > 0 ? d * (1 / length) : Vec{1, 0});
    }
    for (std::size_t i = 0; i < direction.size(); ++i) {
        const Vec d = direction[i], n{-d.y, d.x};
        const Vec a = of(points[i]) - (i == 0 ? d * h : Vec{});
        const Vec b = of(points[i + 1]) + (i + 1 == direction.size() ? d * h : Vec{});
        pieces.push_back({a + n * h, b + n * h, b - n * h, a - n * h});
    }
    for (std::size_t i = 1; i < direction.size(); ++i) {
        const Vec d0 = direction[i - 1], d1 = direction[i];
        const double turn = cross(d0, d1);
        // The outer edges of parallel segments don't meet, and k below would divide by almost
        // zero.
        if (std::abs(turn) < 1e-12) continue;
        // The corner sticks out on the side away from the turn.
        const double side = turn > 0 ? -1 : 1;
        const Vec p = of(points[i]);
        const Vec o0 = p + Vec{-d0.y, d0.x} * (side * h);
        const Vec o1 = p + Vec{-d1.y, d1.x} * (side * h);
        // Where the two outer edges meet: o0 + d0 * k = o1 - d1 * m.
        const double k = cross(o1 - o0, d1) / cross(d0, d1);
        // For a turn at the origin from {1, 0} to {0, 1} with h = 1, o0 is {0, -1}, o1 is {1, 0}
        // and k is 1, which puts the tip at {1, -1}.
        pieces.push_back({p, o0, o0 + d0 * k, o1});
    }
    return pieces;
}

Region polyline_region(const FigurePolyline& line, const std::variant<FigureFill, FigureStroke>& paint) {
    std::vector<Convex> pieces;
    if (std::holds_alternative<FigureStroke>(paint)) {
        pieces = stroke_pieces(line.points, std::get<FigureStroke>(paint).width / 2);
    } else {
        Convex area;
        for (FigurePoint p : line.points) area.push_back(of(p));
        // Tested as a single piece by in_convex, so the points of a filled line have to form a
        // convex shape.
        pieces.push_back(std::move(area));
    }
    // With no pieces these stay inside out, and the pixel loops in paint run zero times.
    Bounds bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Convex& piece : pieces)
        for (Vec v : piece)
            bounds = {std::min(bounds.left, v.x), std::min(bounds.top, v.y), std::max(bounds.right, v.x),
                      std::max(bounds.bottom, v.y)};
    // Pieces overlap at the joints. Testing them together counts a sample once, where blending
    // them one by one would paint those places twice.
    return {bounds, false, [pieces = std::move(pieces)](Vec p) {
                return std::any_of(pieces.begin(), pieces.end(), [&](const Convex& c) { return in_convex(c, p); });
            }};
}

Region region_of(const FigurePart& part) {
    return std::visit(
        [&](const auto& shape) -> Region {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, FigureRect>) return rect_region(shape, part.paint);
            else if constexpr (std::is_same_v<Shape, FigureCircle>) return circle_region(shape, part.paint);
            else return polyline_region(shape, part.paint);
        },
        part.shape);
}

constexpr int samples_per_side = 4;

// Premultiplied colour, one per pixel, painted part by part.
class Canvas {
public:
    Canvas(uint32_t pixels, double units_per_pixel)
        : pixels_(pixels), unit_(units_per_pixel), rgba_(std::size_t{pixels} * pixels * 4, 0.0f) {}

    void paint(const FigurePart& part) {
        const Region region = region_of(part);
        const auto first = [&](double units) {
            // Clamped before the cast, because a negative double has no defined uint32_t value;
            // what reaches past the canvas is cut off.
            return static_cast<uint32_t>(std::clamp(std::floor(units / unit_), 0.0, double(pixels_)));
        };
        const auto last = [&](double units) {
            return static_cast<uint32_t>(std::clamp(std::ceil(units / unit_), 0.0, double(pixels_)));
        };
        const std::array<float, 3> color{part.color.red / 255.0f, part.color.green / 255.0f, part.color.blue / 255.0f};
        for (uint32_t y = first(region.bounds.top); y < last(region.bounds.bottom); ++y)
            for (uint32_t x = first(region.bounds.left); x < last(region.bounds.right); ++x)
                cover(x, y, coverage(region, x, y), color);
    }

    RgbaImage image(double opacity) const {
        RgbaImage out{pixels_, pixels_, std::vector<uint8_t>(rgba_.size())};
        const auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        for (std::size_t i = 0; i < rgba_.size(); i += 4) {
            const float alpha = rgba_[i + 3];
            // Nothing was painted here: the pixel stays at zero, and the division below doesn't
            // meet a zero alpha.
            if (alpha <= 0) continue;
            // White covering half a pixel is held as 0.5 with alpha 0.5 and comes out as 255; at
            // opacity 0.5 its alpha becomes 0.25 * 255, rounded to 64.
            for (std::size_t c = 0; c < 3; ++c) out.rgba[i + c] = byte(rgba_[i + c] / alpha);
            out.rgba[i + 3] = byte(alpha * opacity);
        }
        return out;
    }

private:
    float coverage(const Region& region, uint32_t x, uint32_t y) const {
        if (region.crisp) return region.contains({(x + 0.5) * unit_, (y + 0.5) * unit_}) ? 1.0f : 0.0f;
        int inside = 0;
        // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; 4 of the 16 inside give a
        // coverage of 0.25.
        for (int j = 0; j < samples_per_side; ++j)
            for (int i = 0; i < samples_per_side; ++i)
                inside += region.contains({(x + (i + 0.5) / samples_per_side) * unit_,
                                           (y + (j + 0.5) / samples_per_side) * unit_});
        return float(inside) / (samples_per_side * samples_per_side);
    }

    void cover(uint32_t x, uint32_t y, float amount, const std::array<float, 3>& color) {
        if (amount <= 0) return;
        float* pixel = &rgba_[(std::size_t{y} * pixels_ + x) * 4];
        // The old colour keeps the share that the new part leaves uncovered. Two coverages of 0.5
        // give alpha 0.5 + 0.5 * 0.5 = 0.75.
        for (std::size_t c = 0; c < 3; ++c) pixel[c] = color[c] * amount + pixel[c] * (1 - amount);
        pixel[3] = amount + pixel[3] * (1 - amount);
    }

    uint32_t pixels_;
    double unit_;
    std::vector<float> rgba_;
};

}  // namespace

RgbaImage draw_figure(const CrosshairFigure& figure, double box, uint32_t pixels) {
    // Zero pixels would mean dividing by zero; the canvas is then empty and the unit has no
    // effect. A box of 240 on 360 pixels gives 2/3 of a unit per pixel.
    Canvas canvas(pixels, pixels == 0 ? 1.0 : box / pixels);
    for (const FigurePart& part : figure.parts) canvas.paint(part);
    return canvas.image(figure.opacity);
}
