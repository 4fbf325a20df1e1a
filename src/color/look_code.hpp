// Look codes: one named look as shareable text. "BRIVEL-LOOK-" and the
// base64url text of a versioned byte record with a checksum; version 2 is written,
// versions 1 and 2 are read. Pure conversions: no settings, no screen.
#pragma once
#include <expected>
#include <string>
#include <string_view>

#include "settings/look.hpp"

struct NamedLook {
    std::string name;
    Look look;
    friend bool operator==(const NamedLook&, const NamedLook&) = default;
};

// The three messages of share_decode, word for word.
inline constexpr std::string_view look_code_not_a_code =
    "That isn't a look code. Look codes start with BRIVEL-LOOK-.";
inline constexpr std::string_view look_code_damaged =
    "That look code is damaged. Copy the whole code and try again.";
inline constexpr std::string_view look_code_too_new =
    "That look was made with a newer Brivel Hueloft. Update to use it.";

// The code of a look under a name. The look is clamped; the name is trimmed of White_Space
// and cut to at most 40 bytes of whole characters. Never fails. (A name that is not valid
// UTF-8, which no JSON string is, has its broken bytes replaced by U+FFFD first, so the
// code always reads back.)
std::string share_encode(std::string_view name, const Look& look);

// The name and look in a code, or one of the three messages above: White_Space anywhere is
// ignored, the prefix may be all capitals or all small letters, and the look must lie in its
// legal ranges. The name is given as the code holds it (valid UTF-8, at most 40 bytes).
std::expected<NamedLook, std::string> share_decode(std::string_view code);
