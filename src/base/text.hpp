// Unicode text helpers on UTF-8 text held in std::string / std::string_view.
//
// "Character" here means a Unicode scalar value. All helpers accept any bytes and never
// read outside their argument. Where the bytes are not valid UTF-8, every maximal
// ill-formed subpart (the unit that a decoder replacing bad input with U+FFFD would
// replace with one U+FFFD: a stray byte, or the valid start of a sequence that breaks off)
// counts as one character that is not white space; it is kept byte for byte and never
// split, unless a helper says otherwise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/utf8.hpp"

// Strict UTF-8: no overlong forms, no surrogates (U+D800..U+DFFF), nothing above
// U+10FFFF, no sequence cut short. The empty text is valid.
bool is_utf8(std::string_view bytes);

// The Unicode White_Space property: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool is_white_space(char32_t c);

// The text without the White_Space characters at its start and end.
std::string trim_white_space(std::string_view text);

// The text with every White_Space character removed, wherever it stands.
std::string remove_white_space(std::string_view text);

// The number of characters (scalar values; an ill-formed subpart counts as one).
std::size_t count_scalars(std::string_view text);

// The first n characters of the text, or the whole text when it has n or fewer; n = 0 gives
// the empty text.
std::string cut_chars(std::string_view text, std::size_t n);

// At most max_bytes bytes of the text: whole characters from the start, stopping before the
// first one that would bring the total above max_bytes.
std::string cut_to_bytes(std::string_view text, std::size_t max_bytes);

// The text with every ill-formed subpart replaced by U+FFFD, so valid UTF-8 throughout.
std::string replace_invalid_utf8(std::string_view text);
