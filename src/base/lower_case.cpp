#include "base/lower_case.hpp"

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/text.hpp"

namespace {
// The shapes of the generated tables; see tools/gen-lower-case for their meaning.
struct LowerRun {
    uint32_t first;
    uint32_t last;
    int32_t offset;
    uint32_t stride;  // 1 or 2
};
struct LowerSpecial {
    uint32_t code;
    uint32_t count;
    uint32_t lower[3];
};
struct CodeRange {
    uint32_t first;
    uint32_t last;
};

#include "lower_case_table.inc"

template <typename T>
const T* entry_at_or_before(std::span<const T> table, char32_t c) {
    auto it = std::upper_bound(table.begin(), table.end(), static_cast<uint32_t>(c),
                               [](uint32_t v, const T& e) { return v < e.first; });
    return it == table.begin() ? nullptr : &*(it - 1);
}

bool in_ranges(std::span<const CodeRange> ranges, char32_t c) {
    const CodeRange* r = entry_at_or_before(ranges, c);
    return r && c <= r->last;
}

bool is_cased(char32_t c) { return in_ranges(cased_ranges, c); }
bool is_case_ignorable(char32_t c) { return in_ranges(case_ignorable_ranges, c); }

char32_t simple_lower(char32_t c) {
    if (c > std::end(lower_runs)[-1].last) return c;  // most of the code space
    const LowerRun* run = entry_at_or_before(std::span<const LowerRun>(lower_runs), c);
    if (!run || c > run->last || (c - run->first) % run->stride != 0) return c;
    return static_cast<char32_t>(static_cast<int32_t>(c) + run->offset);
}

const LowerSpecial* special_lower(char32_t c) {
    if (c < lower_specials[0].code || c > std::end(lower_specials)[-1].code) return nullptr;
    auto it = std::lower_bound(std::begin(lower_specials), std::end(lower_specials),
                               static_cast<uint32_t>(c),
                               [](const LowerSpecial& e, uint32_t v) { return e.code < v; });
    return it != std::end(lower_specials) && it->code == c ? &*it : nullptr;
}

// Final_Sigma, as the Unicode Standard writes it (Table 3-17): before C a cased letter
// followed by zero or more case-ignorable characters, and after C not zero or more
// case-ignorable characters followed by a cased letter. A character that is both cased
// and case-ignorable (U+0345, several modifier letters) counts as the cased letter there,
// as the definition reads (some libraries skip it as ignorable instead).
enum class Around { cased, ignorable, other };

Around around(const Utf8Step& s) {
    if (!s.valid) return Around::other;
    if (is_cased(s.scalar)) return Around::cased;
    return is_case_ignorable(s.scalar) ? Around::ignorable : Around::other;
}

bool cased_after(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        const Utf8Step step = read_utf8(text, pos);
        const Around a = around(step);
        if (a != Around::ignorable) return a == Around::cased;
        pos += step.length;
    }
    return false;
}
}  // namespace

std::string to_lower_case(std::string_view text) {
    std::string out;
    out.reserve(text.size());

    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
        for (char c : text) out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        return out;
    }

    // Whether the text read so far ends in a cased letter and then only case-ignorable
    // characters: the condition before a final sigma, kept up to date in one pass (only
    // when there is a capital sigma at all).
    const bool has_sigma = text.find("\xCE\xA3") != std::string_view::npos;
    bool after_cased = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = read_utf8(text, pos);
        if (!step.valid) {
            out.append(text.substr(pos, step.length));
        } else if (step.scalar < 0x80) {
            const char c = static_cast<char>(step.scalar);
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        } else if (step.scalar == U'\u03A3') {
            const bool final = after_cased && !cased_after(text, pos + step.length);
            append_utf8(out, final ? U'\u03C2' : U'\u03C3');
        } else if (const LowerSpecial* special = special_lower(step.scalar)) {
            for (uint32_t k = 0; k < special->count; ++k) append_utf8(out, special->lower[k]);
        } else {
            append_utf8(out, simple_lower(step.scalar));
        }
        if (has_sigma) {
            const Around a = around(step);
            if (a != Around::ignorable) after_cased = a == Around::cased;
        }
        pos += step.length;
    }
    return out;
}
