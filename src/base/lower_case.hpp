// Full Unicode lower-casing, the same on every machine: it never looks at the C library's
// locale. Used for the games' sort key and the exe names' normal form.
#pragma once
#include <string>
#include <string_view>

// The Unicode default lower-case mapping of the whole text (toLowercase of the Unicode
// Standard, section 3.13, with the data of the committed table, Unicode 15.0):
// - each character becomes its full lower-case mapping, which can be longer than one
//   character (U+0130 İ becomes i followed by U+0307 COMBINING DOT ABOVE);
// - GREEK CAPITAL LETTER SIGMA becomes the final form ς (U+03C2) where it ends a word
//   (the Final_Sigma condition: a cased letter before it, past any case-ignorable ones,
//   and none after it), and σ (U+03C3) elsewhere;
// - the mappings tied to a language (Turkish dotless i, Lithuanian dots) are not applied.
// Ill-formed UTF-8 is copied unchanged; a broken sequence is neither cased nor
// case-ignorable when the sigma rule looks past it.
std::string to_lower_case(std::string_view text);
