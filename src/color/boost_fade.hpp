// What goes on screen at each step while a dark boost fades in or out over the look.
#pragma once
#include <optional>

#include "color/color_matrix.hpp"
#include "color/tone_curve.hpp"
#include "settings/dark_boost.hpp"
#include "settings/look.hpp"

// fade: how far the boost is in, 0 to 1 (clamped). use_gamma: the boost goes through the gamma
// ramps; otherwise through the colour filter. The matrix goes to the colour filter.
ColorMatrix fade_matrix(const Look& look, const std::optional<BoostLook>& boost, float fade,
                        bool use_gamma);

// The curve for the gamma ramps, or none when they should show the displays' own ramps.
std::optional<ToneCurve> fade_curve(const Look& look, const std::optional<BoostLook>& boost,
                                    float fade, bool use_gamma);
