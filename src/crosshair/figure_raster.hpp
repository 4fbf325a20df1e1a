// A crosshair figure as pixels, for a window that shows a picture rather than shapes.
#pragma once
#include <cstdint>

#include "crosshair/crosshair_figure.hpp"
#include "platform/rgba_image.hpp"

// The figure of a box `box` units wide, drawn `pixels` pixels wide and high (so one unit is
// pixels / box pixels). Rectangles have crisp edges, as the page draws them; the ring, the
// chevron and the dot are smoothed. Alpha is straight; outside the figure it is 0.
RgbaImage draw_figure(const CrosshairFigure& figure, double box, uint32_t pixels);
