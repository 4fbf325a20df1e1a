// The phone link's one-time token: the shared secret that every request of the phone carries.
#pragma once
#include <optional>
#include <string>

#include "platform/random_source.hpp"

// 32 lower-case hexadecimal characters: two SipHash-1-3 values of the pass number and the
// time, under a key that each thread draws once from `random` and then counts on by one per
// hash. None when the random source refuses the thread its key, since a token without one
// could be guessed.
std::optional<std::string> make_phone_token(RandomSource& random);
