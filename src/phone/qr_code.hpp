// QR codes (ISO/IEC 18004) at error-correction level M, the data in one byte-mode segment.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct QrCode {
    int version = 1;  // 1 to 40
    int size = 21;    // modules on a side: 17 + 4 × version
    std::vector<bool> modules;  // row by row from the top, true for dark

    bool dark(int row, int column) const { return modules[static_cast<std::size_t>(row * size + column)]; }
};

// The bytes in the smallest version that holds them, with the mask whose penalty score is
// lowest; none when they fit no version.
std::optional<QrCode> encode_qr(std::string_view bytes);
