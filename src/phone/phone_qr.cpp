#include "phone/phone_qr.hpp"

#include <algorithm>

namespace {
constexpr int quiet_zone = 4;
constexpr int smallest_picture = 200;
}  // namespace

std::string qr_svg(const QrCode& code) {
    const int width = code.size + 2 * quiet_zone;
    const int unit = std::max(1, (smallest_picture + width - 1) / width);
    const std::string picture = std::to_string(unit * width);
    const std::string step = std::to_string(unit);

    std::string svg = R"(<?xml version="1.0" standalone="yes"?><svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")" +
                      picture + R"(" height=")" + picture + R"(" viewBox="0 0 )" + picture + " " + picture +
                      R"(" shape-rendering="crispEdges"><rect x="0" y="0" width=")" + picture + R"(" height=")" +
                      picture + R"(" fill="#fff"/><path fill="#000" d=")";
    for (int row = 0; row < code.size; ++row)
        for (int column = 0; column < code.size; ++column) {
            if (!code.dark(row, column)) continue;
            const std::string x = std::to_string((column + quiet_zone) * unit);
            const std::string y = std::to_string((row + quiet_zone) * unit);
            svg += "M" + x + " " + y + "h" + step + "v" + step + "H" + x + "V" + y;
        }
    svg += R"("/></svg>)";
    return svg;
}

std::optional<std::string> render_phone_qr(std::string_view link) {
    const auto code = encode_qr(link);
    if (!code) return std::nullopt;
    return qr_svg(*code);
}
