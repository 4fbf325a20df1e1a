// The phone link drawn as a QR code: one line of SVG, at least 200 pixels square.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "phone/qr_code.hpp"

// The code with a light quiet zone of 4 modules on every side, each module u pixels square,
// u the smallest whole number that makes the picture at least 200 pixels wide (and at least 1).
std::string qr_svg(const QrCode& code);

// The link's QR code as an SVG document; none when the link fits no version.
std::optional<std::string> render_phone_qr(std::string_view link);
