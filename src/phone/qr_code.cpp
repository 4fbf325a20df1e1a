#include "phone/qr_code.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int min_version = 1, max_version = 40;

// Per version, at level M: error-correction codewords in each block, and the number of blocks.
constexpr std::array<int, 41> ecc_per_block{0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22,
                                            24, 24, 28, 28, 26, 26, 26, 26, 28, 28, 28, 28, 28, 28,
                                            28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28};
constexpr std::array<int, 41> block_count{0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,
                                          9,  10, 10, 11, 13, 14, 16, 17, 17, 18, 20, 21, 23, 25,
                                          26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49};
// Level M in the format information.
constexpr int level_m_bits = 0;

int alignment_count(int version) { return version == 1 ? 0 : version / 7 + 2; }

// Modules that carry codewords: everything but the finder, timing and alignment patterns,
// the format and version information and the dark module.
int data_modules(int version) {
    int modules = (16 * version + 128) * version + 64;
    if (const int count = alignment_count(version); count > 0) {
        modules -= (25 * count - 10) * count - 55;
        if (version >= 7) modules -= 36;
    }
    return modules;
}

int total_codewords(int version) { return data_modules(version) / 8; }
int data_codewords(int version) { return total_codewords(version) - ecc_per_block[version] * block_count[version]; }
int count_bits(int version) { return version <= 9 ? 8 : 16; }

// Centres of the alignment patterns on either axis, from 6 outwards.
std::vector<int> alignment_positions(int version) {
    const int count = alignment_count(version);
    if (count == 0) return {};
    const int size = 17 + 4 * version;
    const int step = (version * 8 + count * 3 + 5) / (count * 4 - 4) * 2;
    std::vector<int> positions(static_cast<std::size_t>(count));
    positions[0] = 6;
    for (int i = count - 1, position = size - 7; i >= 1; --i, position -= step) positions[static_cast<std::size_t>(i)] = position;
    return positions;
}

// GF(2^8) with the polynomial x^8 + x^4 + x^3 + x^2 + 1.
uint8_t gf_multiply(uint8_t a, uint8_t b) {
    int product = 0;
    for (int bit = 7; bit >= 0; --bit) {
        product = (product << 1) ^ ((product >> 7) * 0x11D);
        product ^= ((b >> bit) & 1) * a;
    }
    return static_cast<uint8_t>(product);
}

// The Reed–Solomon generator of the degree, highest power first, its leading 1 left out.
std::vector<uint8_t> rs_generator(int degree) {
    std::vector<uint8_t> coefficients(static_cast<std::size_t>(degree), 0);
    coefficients.back() = 1;
    uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (std::size_t j = 0; j < coefficients.size(); ++j) {
            coefficients[j] = gf_multiply(coefficients[j], root);
            if (j + 1 < coefficients.size()) coefficients[j] ^= coefficients[j + 1];
        }
        root = gf_multiply(root, 2);
    }
    return coefficients;
}

std::vector<uint8_t> rs_remainder(const std::vector<uint8_t>& data, const std::vector<uint8_t>& generator) {
    std::vector<uint8_t> remainder(generator.size(), 0);
    for (const uint8_t byte : data) {
        const uint8_t factor = byte ^ remainder.front();
        remainder.erase(remainder.begin());
        remainder.push_back(0);
        for (std::size_t i = 0; i < remainder.size(); ++i) remainder[i] ^= gf_multiply(generator[i], factor);
    }
    return remainder;
}

class BitWriter {
public:
    void put(uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) bits_.push_back(((value >> bit) & 1) != 0);
    }
    std::size_t size() const { return bits_.size(); }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out(bits_.size() / 8, 0);
        for (std::size_t i = 0; i < out.size() * 8; ++i) out[i / 8] |= static_cast<uint8_t>(bits_[i] << (7 - i % 8));
        return out;
    }

private:
    std::vector<bool> bits_;
};

// The data codewords: mode, count, the bytes, the terminator and the padding.
std::vector<uint8_t> data_codewords_of(std::string_view bytes, int version) {
    const std::size_t capacity = static_cast<std::size_t>(data_codewords(version)) * 8;
    BitWriter bits;
    bits.put(0b0100, 4);  // byte mode
    bits.put(static_cast<uint32_t>(bytes.size()), count_bits(version));
    for (const char c : bytes) bits.put(static_cast<uint8_t>(c), 8);
    bits.put(0, static_cast<int>(std::min<std::size_t>(4, capacity - bits.size())));
    bits.put(0, static_cast<int>((8 - bits.size() % 8) % 8));
    for (uint32_t pad = 0xEC; bits.size() < capacity; pad ^= 0xEC ^ 0x11) bits.put(pad, 8);
    return bits.bytes();
}

// The data split into the version's blocks, each followed by its error correction, and the
// blocks interleaved codeword by codeword. The later blocks are one data codeword longer.
std::vector<uint8_t> interleaved_codewords(const std::vector<uint8_t>& data, int version) {
    const int blocks = block_count[version];
    const int ecc = ecc_per_block[version];
    const int total = total_codewords(version);
    const int short_blocks = blocks - total % blocks;
    const int short_length = total / blocks;  // data and error correction of a short block
    const auto generator = rs_generator(ecc);

    std::vector<std::vector<uint8_t>> data_blocks, ecc_blocks;
    std::size_t taken = 0;
    for (int i = 0; i < blocks; ++i) {
        const std::size_t length = static_cast<std::size_t>(short_length - ecc + (i < short_blocks ? 0 : 1));
        data_blocks.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(taken),
                                 data.begin() + static_cast<std::ptrdiff_t>(taken + length));
        taken += length;
        ecc_blocks.push_back(rs_remainder(data_blocks.back(), generator));
    }
    std::vector<uint8_t> out;
    out.reserve(static_cast<std::size_t>(total));
    for (std::size_t i = 0; i <= static_cast<std::size_t>(short_length - ecc); ++i)
        for (const auto& block : data_blocks)
            if (i < block.size()) out.push_back(block[i]);
    for (std::size_t i = 0; i < static_cast<std::size_t>(ecc); ++i)
        for (const auto& block : ecc_blocks) out.push_back(block[i]);
    return out;
}

bool mask_applies(int mask, int row, int column) {
    const int x = column, y = row;
    switch (mask) {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (x / 3 + y / 2) % 2 == 0;
    case 5: return x * y % 2 + x * y % 3 == 0;
    case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
    default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

class Symbol {
public:
    explicit Symbol(int version)
        : version_(version), size_(17 + 4 * version), dark_(cells(), false), function_(cells(), false) {
        draw_function_patterns();
    }

    void place_codewords(const std::vector<uint8_t>& codewords) {
        std::size_t bit = 0;
        // Two columns at a time from the right, up and down in turn, stepping over the
        // vertical timing pattern.
        for (int right = size_ - 1; right >= 1; right -= 2) {
            if (right == 6) right = 5;
            const bool upward = ((right + 1) & 2) == 0;
            for (int step = 0; step < size_; ++step) {
                const int row = upward ? size_ - 1 - step : step;
                for (int column = right; column > right - 2; --column) {
                    if (function_[at(row, column)] || bit >= codewords.size() * 8) continue;
                    dark_[at(row, column)] = ((codewords[bit / 8] >> (7 - bit % 8)) & 1) != 0;
                    ++bit;
                }
            }
        }
    }

    void apply_mask(int mask) {
        for (int row = 0; row < size_; ++row)
            for (int column = 0; column < size_; ++column)
                if (!function_[at(row, column)] && mask_applies(mask, row, column))
                    dark_[at(row, column)] = !dark_[at(row, column)];
    }

    void draw_format(int mask) {
        const int data = level_m_bits << 3 | mask;
        int remainder = data;
        for (int i = 0; i < 10; ++i) remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
        const int bits = (data << 10 | remainder) ^ 0x5412;
        const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
        // Beside the top left finder.
        for (int i = 0; i <= 5; ++i) set_function(i, 8, bit(i));
        set_function(7, 8, bit(6));
        set_function(8, 8, bit(7));
        set_function(8, 7, bit(8));
        for (int i = 9; i < 15; ++i) set_function(8, 14 - i, bit(i));
        // The copy beside the other two finders.
        for (int i = 0; i < 8; ++i) set_function(8, size_ - 1 - i, bit(i));
        for (int i = 8; i < 15; ++i) set_function(size_ - 15 + i, 8, bit(i));
        set_function(size_ - 8, 8, true);  // the dark module
    }

    // The standard's four penalty rules: runs of five or more, 2×2 blocks, finder-like
    // patterns and the balance of dark and light.
    long penalty() const {
        long score = 0;
        for (int line = 0; line < size_; ++line) {
            score += line_penalty([&](int i) { return dark_[at(line, i)]; });
            score += line_penalty([&](int i) { return dark_[at(i, line)]; });
        }
        for (int row = 0; row + 1 < size_; ++row)
            for (int column = 0; column + 1 < size_; ++column) {
                const bool colour = dark_[at(row, column)];
                if (colour == dark_[at(row, column + 1)] && colour == dark_[at(row + 1, column)] &&
                    colour == dark_[at(row + 1, column + 1)])
                    score += 3;
            }
        const long total = static_cast<long>(cells());
        const long dark = std::count(dark_.begin(), dark_.end(), true);
        // Ten points for every full 5% that the dark share lies away from 50%.
        score += (std::labs(dark * 20 - total * 10) + total - 1) / total * 10 - 10;
        return score;
    }

    QrCode code() const { return QrCode{version_, size_, dark_}; }

private:
    std::size_t cells() const { return static_cast<std::size_t>(size_ * size_); }
    std::size_t at(int row, int column) const { return static_cast<std::size_t>(row * size_ + column); }

    void set_function(int row, int column, bool dark) {
        dark_[at(row, column)] = dark;
        function_[at(row, column)] = true;
    }

    void draw_function_patterns() {
        for (int i = 0; i < size_; ++i) {
            set_function(6, i, i % 2 == 0);
            set_function(i, 6, i % 2 == 0);
        }
        draw_finder(3, 3);
        draw_finder(3, size_ - 4);
        draw_finder(size_ - 4, 3);
        const auto positions = alignment_positions(version_);
        const std::size_t last = positions.size() - 1;
        for (std::size_t i = 0; i < positions.size(); ++i)
            for (std::size_t j = 0; j < positions.size(); ++j) {
                const bool under_finder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
                if (!under_finder) draw_alignment(positions[i], positions[j]);
            }
        draw_format(0);  // reserves the modules; the chosen mask's bits come later
        draw_version();
    }

    // The 7×7 finder with its light separator, cut at the symbol's edge.
    void draw_finder(int row, int column) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int y = row + dy, x = column + dx;
                if (y < 0 || y >= size_ || x < 0 || x >= size_) continue;
                const int ring = std::max(std::abs(dx), std::abs(dy));
                set_function(y, x, ring != 2 && ring != 4);
            }
    }

    void draw_alignment(int row, int column) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) set_function(row + dy, column + dx, std::max(std::abs(dx), std::abs(dy)) != 1);
    }

    void draw_version() {
        if (version_ < 7) return;
        int remainder = version_;
        for (int i = 0; i < 12; ++i) remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
        const long bits = static_cast<long>(version_) << 12 | remainder;
        for (int i = 0; i < 18; ++i) {
            const bool dark = ((bits >> i) & 1) != 0;
            const int a = size_ - 11 + i % 3, b = i / 3;
            set_function(b, a, dark);
            set_function(a, b, dark);
        }
    }

    // One row or column: 3 points for a run of five, one more for each module past five, and
    // 40 for each dark-light-dark-dark-dark-light-dark run of 1:1:3:1:1 with four light
    // modules (or the symbol's edge, which the quiet zone makes light) on either side.
    template <class Module> long line_penalty(Module module) const {
        long score = 0;
        std::array<int, 7> runs{};  // the latest completed runs, newest first
        const auto push = [&](int length) {
            if (runs[0] == 0) length += size_;  // the light quiet zone before the first run
            std::copy_backward(runs.begin(), runs.end() - 1, runs.end());
            runs[0] = length;
        };
        const auto finder_like = [&] {
            const int n = runs[1];
            const bool core = n > 0 && runs[2] == n && runs[3] == n * 3 && runs[4] == n && runs[5] == n;
            return (core && runs[0] >= n * 4 && runs[6] >= n ? 1 : 0) + (core && runs[6] >= n * 4 && runs[0] >= n ? 1 : 0);
        };
        bool colour = false;
        int length = 0;
        for (int i = 0; i < size_; ++i) {
            if (module(i) == colour) {
                ++length;
                if (length == 5) score += 3;
                else if (length > 5) ++score;
                continue;
            }
            push(length);
            if (!colour) score += finder_like() * 40;
            colour = module(i);
            length = 1;
        }
        if (colour) {
            push(length);
            length = 0;
        }
        push(length + size_);  // the light quiet zone after the last run
        return score + finder_like() * 40;
    }

    int version_;
    int size_;
    std::vector<bool> dark_;
    std::vector<bool> function_;
};

}  // namespace

std::optional<QrCode> encode_qr(std::string_view bytes) {
    int version = min_version;
    for (;; ++version) {
        if (version > max_version) return std::nullopt;
        const std::size_t needed = 4 + static_cast<std::size_t>(count_bits(version)) + bytes.size() * 8;
        if (bytes.size() < (std::size_t{1} << count_bits(version)) &&
            needed <= static_cast<std::size_t>(data_codewords(version)) * 8)
            break;
    }
    Symbol symbol(version);
    symbol.place_codewords(interleaved_codewords(data_codewords_of(bytes, version), version));

    int best_mask = 0;
    long best_penalty = 0;
    for (int mask = 0; mask < 8; ++mask) {
        symbol.apply_mask(mask);
        symbol.draw_format(mask);
        const long score = symbol.penalty();
        if (mask == 0 || score < best_penalty) {
            best_mask = mask;
            best_penalty = score;
        }
        symbol.apply_mask(mask);  // a mask undoes itself
    }
    symbol.apply_mask(best_mask);
    symbol.draw_format(best_mask);
    return symbol.code();
}
