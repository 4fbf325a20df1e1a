/*
 * Checks the text codes in which a look and its name are shared: a fixed prefix, then base64url of
 * a byte record holding a version, the look's fields, the name's length and bytes, and a checksum.
 * share_encode is expected to bring any look into range and to trim and cut the name, while
 * share_decode refuses a record that breaks a rule, with one of three messages. Helpers build
 * records byte by byte, so a test can spoil one thing and still append a matching checksum. The
 * last tests change bytes and text at large and expect a valid look or a known message.
 */
#include "color/look_code.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/base64url.hpp"
#include "base/text.hpp"

namespace {
// The record's checksum, written out again here so the test does
// not lean on the code under test.
uint8_t checksum_of(const std::vector<uint8_t>& bytes) {
    unsigned sum = 0x5A;
    // Turns the sum left by one bit, then mixes in the byte. The first step for a version 2 record
    // turns 0x5A into 0xB4, and XOR 2 makes it 0xB6. The mask drops the bit that sum >> 7 has
    // already carried round to the bottom.
    for (uint8_t b : bytes) sum = (((sum << 1) | (sum >> 7)) & 0xFF) ^ b;
    return static_cast<uint8_t>(sum);
}

// The code of a record given without its checksum byte, which is appended.
std::string code_of(std::vector<uint8_t> record) {
    // The record is taken by value, so the caller's stays without a checksum and can be altered
    // and used again.
    record.push_back(checksum_of(record));
    return "BRIVEL-LOOK-" + encode_base64url(record);
}

// The code of a record given whole, checksum (right or wrong) included.
std::string raw_code_of(const std::vector<uint8_t>& record) {
    return "BRIVEL-LOOK-" + encode_base64url(record);
}

std::vector<uint8_t> record_of(const std::string& code) {
    // 12 is the length of the prefix. The result is dereferenced unchecked, so this is for codes
    // whose body is known to decode.
    return *decode_base64url(std::string_view(code).substr(12));
}

// Gives negative fields their two's complement byte: b(-10) is 246.
uint8_t b(int v) { return static_cast<uint8_t>(v); }

// A version-2 record of the default look without checksum, name appended.
std::vector<uint8_t> v2_default(std::string_view name = "") {
    // In order: version, saturation (low byte, high byte), vibrance (0 for absent), brightness,
    // contrast, red, green, blue, gamma, temperature, highlights, shadows, blacks, whites, shadow
    // tint, highlight tint. The name's length therefore sits at index 17, which later tests use
    // directly.
    std::vector<uint8_t> r = {2, 100, 0, 0, 0, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0};
    r.push_back(b(static_cast<int>(name.size())));
    r.insert(r.end(), name.begin(), name.end());
    return r;
}

// A version-1 record without checksum: saturation, vibrance byte, brightness byte (twice the
// brightness), contrast, red, green, blue, then the name.
std::vector<uint8_t> v1_record(int brightness_byte, std::string_view name = "") {
    // Saturation 0x012C is 300 and vibrance is 120. The name's length comes at index 9, and with
    // an empty name and the checksum the record has 11 bytes.
    std::vector<uint8_t> r = {1, 0x2C, 0x01, 120, b(brightness_byte), 110, 90, 100, 130};
    r.push_back(b(static_cast<int>(name.size())));
    r.insert(r.end(), name.begin(), name.end());
    return r;
}

// Every field is in range and no two share a value, so clamping changes nothing and two fields
// swapped in the record would show.
Look sample_look() {
    Look l;
    l.saturation = 120;
    l.vibrance = 150;
    l.brightness = -10;
    l.contrast = 110;
    l.gamma = 90;
    l.temperature = 20;
    l.highlights = -30;
    l.shadows = 40;
    l.blacks = -5;
    l.whites = 5;
    l.shadow_tint = -60;
    l.highlight_tint = 70;
    l.red = 95;
    l.green = 100;
    l.blue = 105;
    return l;
}

const std::string not_a_code(look_code_not_a_code);
const std::string damaged(look_code_damaged);
const std::string too_new(look_code_too_new);

std::string error_of(std::string_view code) {
    auto r = share_decode(code);
    return r ? std::string("(decoded)") : r.error();
}
}  // namespace

TEST(LookCode, MessagesAreWordForWord) {
    EXPECT_EQ(not_a_code, "That isn't a look code. Look codes start with BRIVEL-LOOK-.");
    EXPECT_EQ(damaged, "That look code is damaged. Copy the whole code and try again.");
    EXPECT_EQ(too_new, "That look was made with a newer Brivel Hueloft. Update to use it.");
}

TEST(LookCode, GoldenCodesStayTheSame) {
    // Codes travel between installations, so their text is fixed.
    EXPECT_EQ(share_encode("", Look{}), "BRIVEL-LOOK-AmQAAABkZGRkZAAAAAAAAAAAUQ");
    EXPECT_EQ(share_encode("Evening", sample_look()),
              "BRIVEL-LOOK-AngAlvZuX2RpWhTiKPsFxEYHRXZlbmluZ00");
    // The fixed text is decoded as well. If writer and reader changed their layout together they
    // would still agree with each other, but not with codes already handed out.
    auto back = share_decode("BRIVEL-LOOK-AngAlvZuX2RpWhTiKPsFxEYHRXZlbmluZ00");
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->name, "Evening");
    EXPECT_EQ(back->look, sample_look());
}

TEST(LookCode, WritesTheVersion2Layout) {
    const std::vector<uint8_t> r = record_of(share_encode("ab", sample_look()));
    const std::vector<uint8_t> want_body = {
        2, 120, 0, 150, b(-10), 110, 95, 100, 105, 90, 20, b(-30), 40, b(-5), 5, b(-60), 70,
        2, 'a', 'b'};
    // The one extra byte is the checksum. Asserting the size first keeps the iterators and back()
    // below valid.
    ASSERT_EQ(r.size(), want_body.size() + 1);
    EXPECT_EQ(std::vector<uint8_t>(r.begin(), r.end() - 1), want_body);
    EXPECT_EQ(r.back(), checksum_of(want_body));

    Look big;
    big.saturation = 0x012C;  // little-endian: 2C 01
    const std::vector<uint8_t> s = record_of(share_encode("", big));
    EXPECT_EQ(s[1], 0x2C);
    EXPECT_EQ(s[2], 0x01);
    EXPECT_EQ(s[3], 0);  // absent vibrance is written as 0
}

TEST(LookCode, RoundTripsClampedLooks) {
    // A fixed-seed walk over looks in and out of range, each field at its limits often.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    // A xorshift generator, which needs a state other than zero: from zero it would yield zeros
    // for ever. The fixed seed makes a failure repeatable.
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 500; ++i) {
        Look l;
        // The casts keep the low bits, so each field can take any value of its type, and many are
        // out of range.
        l.saturation = static_cast<uint16_t>(next());
        // About one look in three is left without vibrance, to cover the absent case.
        if (next() % 3) l.vibrance = static_cast<uint8_t>(next());
        l.brightness = static_cast<int8_t>(next());
        l.contrast = static_cast<uint8_t>(next());
        l.gamma = static_cast<uint8_t>(next());
        l.temperature = static_cast<int8_t>(next());
        l.highlights = static_cast<int8_t>(next());
        l.shadows = static_cast<int8_t>(next());
        l.blacks = static_cast<int8_t>(next());
        l.whites = static_cast<int8_t>(next());
        l.shadow_tint = static_cast<int8_t>(next());
        l.highlight_tint = static_cast<int8_t>(next());
        l.red = static_cast<uint8_t>(next());
        l.green = static_cast<uint8_t>(next());
        l.blue = static_cast<uint8_t>(next());
        const std::string code = share_encode("Look " + std::to_string(i), l);
        auto back = share_decode(code);
        ASSERT_TRUE(back) << code << ": " << back.error();
        EXPECT_EQ(back->name, "Look " + std::to_string(i));
        // The encoder limits the fields before writing, so the comparison is with the clamped
        // look, not with l itself.
        EXPECT_TRUE(looks_equal(back->look, clamp_look(l))) << code;
    }
    for (const Look& l : {Look{}, sample_look()}) {
        auto back = share_decode(share_encode("x", l));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->look, l);
    }
}

TEST(LookCode, EncodeClampsTheLook) {
    Look l;
    l.saturation = 500;
    l.vibrance = 10;
    l.brightness = -128;
    l.gamma = 255;
    l.red = 0;
    auto back = share_decode(share_encode("", l));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->look.saturation, 300);
    // Raised to the lower limit of 50. It must not turn into 0, which in the record means no
    // vibrance at all.
    EXPECT_EQ(back->look.vibrance, 50);
    EXPECT_EQ(back->look.brightness, -50);
    EXPECT_EQ(back->look.gamma, 250);
    EXPECT_EQ(back->look.red, 50);
    EXPECT_EQ(record_of(share_encode("", l))[1], 0x2C);  // 300 = 0x012C
}

TEST(LookCode, EncodeTrimsAndCutsTheName) {
    const std::string e2 = "\xC3\xA9";       // é
    const std::string e3 = "\xE2\x82\xAC";   // €
    const std::string e4 = "\xF0\x9F\x8E\xAE";  // 🎮
    struct Case { std::string in; std::string want; };
    // The limit is 40 bytes, not 40 characters, and a character that would cross it is left out
    // whole. 39 letters and a two-byte é make 41 bytes, so the é goes; 30 é are 60 bytes, of which
    // 20 é fit. Trimming comes before the cut, so a space that ends up last because of the cut
    // stays.
    const Case cases[] = {
        {std::string(45, 'a'), std::string(40, 'a')},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(39, 'a') + e2 + "b", std::string(39, 'a')},  // 40-byte line inside é
        {std::string(38, 'a') + e2 + "b", std::string(38, 'a') + e2},
        {std::string(38, 'a') + e3, std::string(38, 'a')},        // inside a 3-byte character
        {std::string(39, 'a') + e3, std::string(39, 'a')},
        {std::string(37, 'a') + e3 + "b", std::string(37, 'a') + e3},
        {std::string(37, 'a') + e4, std::string(37, 'a')},        // inside a 4-byte character
        {[&] { std::string s; for (int i = 0; i < 30; ++i) s += e2; return s; }(),
         [&] { std::string s; for (int i = 0; i < 20; ++i) s += e2; return s; }()},
        {"  x  ", "x"},
        {"\t\u3000x\u00A0\n", "x"},
        {"", ""},
        {"   ", ""},
        {"   " + std::string(40, 'b') + "   ", std::string(40, 'b')},  // trimmed before cut
        {std::string(39, 'c') + " d", std::string(39, 'c') + " "},  // the cut is not trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        const std::string code = share_encode(c.in, Look{});
        auto back = share_decode(code);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back->name, c.want);
        // Byte 17 is the name's length, counted in bytes after the cut.
        EXPECT_EQ(record_of(code)[17], c.want.size());
    }
}

TEST(LookCode, EncodeOfABrokenNameStillReadsBack) {
    // The decoder refuses names that are not UTF-8, so the encoder has to replace the broken byte
    // first, or it would produce a code that nobody can read. FF becomes the three bytes of
    // U+FFFD.
    auto back = share_decode(share_encode("a\xFF" "b", Look{}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "a\xEF\xBF\xBD" "b");
}

TEST(LookCode, ReadsVersion1Records) {
    // Version 1 stored brightness doubled. The byte is halved towards zero and held to ±50: −7
    // gives −3, where a right shift would give −4, −1 gives 0, and −128 gives −64 and so −50.
    struct Case { int byte; int8_t brightness; };
    const Case cases[] = {{-128, -50}, {127, 50}, {-7, -3}, {7, 3}, {0, 0}, {-1, 0},
                          {1, 0}, {100, 50}, {-100, -50}, {101, 50}, {98, 49}, {-99, -49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        auto back = share_decode(code_of(v1_record(c.byte, "Old")));
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back->name, "Old");
        EXPECT_EQ(back->look.brightness, c.brightness);
        EXPECT_EQ(back->look.saturation, 300);
        EXPECT_EQ(back->look.vibrance, 120);
        EXPECT_EQ(back->look.contrast, 110);
        EXPECT_EQ(back->look.red, 90);
        EXPECT_EQ(back->look.green, 100);
        EXPECT_EQ(back->look.blue, 130);
        EXPECT_EQ(back->look.gamma, 100);
        // Version 1 has no bytes for these fields, nor for gamma, so they must come out at their
        // neutral values.
        for (int8_t f : {back->look.temperature, back->look.highlights, back->look.shadows,
                         back->look.blacks, back->look.whites, back->look.shadow_tint,
                         back->look.highlight_tint})
            EXPECT_EQ(f, 0);
    }
}

TEST(LookCode, Version1EdgesOfLayout) {
    EXPECT_TRUE(share_decode(code_of(v1_record(0))));              // n = 0, 11 bytes in all
    EXPECT_TRUE(share_decode(code_of(v1_record(0, std::string(40, 'n')))));
    EXPECT_EQ(error_of(code_of(v1_record(0, std::string(41, 'n')))), damaged);
    auto extra = v1_record(0);
    extra.push_back(0);
    // The last byte is a correct checksum of everything before it, the added 0 included. The
    // record is wrong only in being longer than its name length allows.
    extra.push_back(checksum_of(extra));
    EXPECT_EQ(error_of(raw_code_of(extra)), damaged);  // a byte after the checksum
    auto short_record = v1_record(0);
    short_record.pop_back();  // no name-length byte: 9 bytes + checksum
    EXPECT_EQ(error_of(code_of(short_record)), damaged);
    auto out_of_range = v1_record(0);
    out_of_range[5] = 151;  // contrast
    EXPECT_EQ(error_of(code_of(out_of_range)), damaged);
    // C3 opens a two-byte character that never continues. Length and checksum are right, so the
    // encoding alone is at fault.
    auto bad_utf8 = v1_record(0, "\xC3");
    EXPECT_EQ(error_of(code_of(bad_utf8)), damaged);
}

TEST(LookCode, WhiteSpaceAnywhereIsIgnored) {
    const std::string code = share_encode("Evening", sample_look());
    const auto want = share_decode(code);
    ASSERT_TRUE(want);
    const char* breaks[] = {" ", "\t", "\n", "\r\n", "\v", "\f", "\u0085", "\u00A0", "\u1680",
                            "\u2000", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    for (const char* w : breaks) {
        SCOPED_TRACE(testing::PrintToString(std::string(w)));
        std::string spaced;
        // The code is plain ASCII, so going through it char by char cannot split a character. The
        // inner += returns the string, to which w is then added.
        for (char c : code) (spaced += c) += w;  // after every character, prefix included
        auto got = share_decode(std::string(w) + spaced);
        ASSERT_TRUE(got) << got.error();
        EXPECT_EQ(*got, *want);
    }
    // A code broken over lines as a mail program would.
    const std::string wrapped = "  " + code.substr(0, 20) + "\r\n" + code.substr(20) + "\n";
    // Position 20 is inside the body, past the 12 characters of the prefix. The same place is used
    // below, so the prefix stays whole there and the answer is damaged, not the message for a text
    // that is no code.
    EXPECT_EQ(share_decode(wrapped), want);
    // A character that only looks like a space is not removed.
    EXPECT_EQ(error_of(code.substr(0, 20) + "\u200B" + code.substr(20)), damaged);
}

TEST(LookCode, PrefixCasing) {
    const std::string body = share_encode("x", Look{}).substr(12);
    // The prefix passes all in capitals or all in small letters, and a mixture is refused below.
    // The body keeps its case, because in base64url A and a are different digits.
    EXPECT_TRUE(share_decode("BRIVEL-LOOK-" + body));
    EXPECT_TRUE(share_decode("brivel-look-" + body));
    for (const char* p : {"Brivel-Look-", "BRIVEL-look-", "brivel-LOOK-", "bRIVEL-LOOK-",
                          "BRIVEL_LOOK_", "BRIVEL-LOOK", "BRIVELLOOK-", "LOOK-"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(error_of(p + body), not_a_code);
    }
    for (const char* text : {"", " ", "\n\t", "B", "BRIVEL-LOOK", "brivel-look", "hello",
                             "\xFF\xFE", "{\"name\":\"x\"}"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_EQ(error_of(text), not_a_code);
    }
}

TEST(LookCode, DamagedBodies) {
    const std::string code = share_encode("x", Look{});
    const std::string body = code.substr(12);
    struct Case { std::string text; const char* why; };
    // All of these keep the prefix intact, so the user is told that the code is damaged rather
    // than that it is none. Version 0 belongs here too: it is not newer, and it must fail even
    // with a matching checksum.
    const Case cases[] = {
        {"BRIVEL-LOOK-", "no body at all"},
        {"BRIVEL-LOOK-A", "six bits: no byte"},
        {code + "=", "padding"},
        {code + "==", "padding"},
        {"BRIVEL-LOOK-" + body.substr(0, 5) + "+" + body.substr(6), "+ of standard base64"},
        {"BRIVEL-LOOK-" + body.substr(0, 5) + "/" + body.substr(6), "/ of standard base64"},
        {"BRIVEL-LOOK-" + body.substr(0, 5) + "." + body.substr(6), "a dot"},
        {code + "\xC3\xA9", "a letter outside the alphabet"},
        {code.substr(0, code.size() - 1), "cut short"},
        {code.substr(0, 20), "cut far short"},
        {raw_code_of({0}), "version 0"},
        {code_of({0}), "version 0 with its checksum"},
        {raw_code_of({2}), "version 2, one byte"},
        {code_of({2}), "version 2, two bytes"},
        {code_of([] { auto r = v2_default(); r.pop_back(); return r; }()), "no name-length byte"},
        {raw_code_of(v2_default()), "no checksum byte"},
        {raw_code_of({1, 0}), "version 1, two bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(error_of(c.text), damaged);
    }
}

TEST(LookCode, NewerVersions) {
    for (int v : {3, 4, 100, 255}) {
        SCOPED_TRACE(v);
        // The version has to be judged before length and checksum, because a later format may lay
        // out both in another way. A single byte is enough to ask for an update.
        EXPECT_EQ(error_of(raw_code_of({b(v)})), too_new);  // whatever follows
        auto r = v2_default("x");
        r[0] = b(v);
        EXPECT_EQ(error_of(code_of(r)), too_new);
        EXPECT_EQ(error_of(raw_code_of(r)), too_new);  // a wrong checksum too
        r.push_back(7);
        EXPECT_EQ(error_of(raw_code_of(r)), too_new);  // a wrong length too
    }
}

TEST(LookCode, NameLengthAndTrailingBytes) {
    EXPECT_TRUE(share_decode(code_of(v2_default(std::string(40, 'n')))));
    EXPECT_TRUE(share_decode(code_of(v2_default())));

    EXPECT_EQ(error_of(code_of(v2_default(std::string(41, 'n')))), damaged);
    auto long_byte = v2_default(std::string(40, 'n'));
    // The length byte claims 41 while 40 bytes follow. code_of sums after this change, so the
    // checksum matches and the length rules have to catch it.
    long_byte[17] = 41;
    EXPECT_EQ(error_of(code_of(long_byte)), damaged);
    auto lying = v2_default("abc");
    // Both directions matter: a length too small would leave a byte of the name over, and one too
    // large would take the checksum for part of the name.
    lying[17] = 2;  // says two, has three
    EXPECT_EQ(error_of(code_of(lying)), damaged);
    lying[17] = 4;  // says four, has three
    EXPECT_EQ(error_of(code_of(lying)), damaged);
    auto extra = v2_default("x");
    extra.push_back(checksum_of(extra));
    extra.push_back(0);
    EXPECT_EQ(error_of(raw_code_of(extra)), damaged);
    auto extra_summed = v2_default("x");
    extra_summed.push_back(0);  // an extra byte inside the checksum's reach
    EXPECT_EQ(error_of(code_of(extra_summed)), damaged);
}

TEST(LookCode, WrongChecksum) {
    auto r = v2_default("x");
    // Flips a single bit of the right checksum, in a record that is otherwise valid.
    r.push_back(checksum_of(r) ^ 0x01);
    EXPECT_EQ(error_of(raw_code_of(r)), damaged);
}

TEST(LookCode, NameMustBeUtf8) {
    // In order: a byte that UTF-8 never uses, a character cut short, the surrogate U+D800, an
    // overlong form of the slash, and U+110000, just past the last code point. Each record is
    // otherwise well formed.
    for (const char* name : {"\xFF", "a\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        EXPECT_EQ(error_of(code_of(v2_default(name))), damaged);
    }
    // Any valid name is given back unchanged: not trimmed, not cut again.
    for (const char* name : {"  spaced  ", "\xF0\x9F\x8E\xAE", "\t", "\xC3\xA9t\xC3\xA9"}) {
        // The encoder trims, but the decoder must not. These records are built by hand, which is
        // how a name with outer spaces gets into one.
        auto back = share_decode(code_of(v2_default(name)));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->name, name);
    }
}

TEST(LookCode, VibranceBytes) {
    struct Case { int byte; bool ok; std::optional<uint8_t> want; };
    // 0 stands for absent and 50..200 are values. The gap from 1 to 49 is refused, not read as
    // absent or raised to 50.
    const Case cases[] = {{0, true, std::nullopt}, {1, false, {}}, {49, false, {}},
                          {50, true, 50},          {200, true, 200}, {201, false, {}},
                          {255, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        auto r = v2_default();
        r[3] = b(c.byte);
        auto got = share_decode(code_of(r));
        // An ASSERT, since the lines below read the look or the error according to c.ok.
        ASSERT_EQ(got.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(got->look.vibrance, c.want);
        } else {
            EXPECT_EQ(got.error(), damaged);
        }
    }
}

// The reader refuses what the writer would clamp. share_encode never writes such a byte, so
// finding one means that the record is not what was shared.
TEST(LookCode, OutOfRangeFieldsAreDamaged) {
    struct Case { int offset; int byte; bool ok; };
    // Offsets follow the version 2 layout, and pairs such as 49 and 50 sit on either side of a
    // limit. Offsets 10 to 16 are the signed fields with limits of ±100, where b(-101) is the byte
    // 155.
    const Case cases[] = {
        {5, 49, false},    {5, 50, true},     {5, 150, true},   {5, 151, false},  // contrast
        {6, 49, false},    {7, 151, false},   {8, 0, false},                      // r, g, b
        {9, 49, false},    {9, 50, true},     {9, 250, true},   {9, 251, false},  // gamma
        {4, b(-51), false}, {4, b(-50), true}, {4, 50, true},   {4, 51, false},   // brightness
        {10, b(-101), false}, {10, b(-100), true}, {16, 100, true}, {16, 101, false},
        {11, 127, false},  {12, b(-128), false}, {13, 101, false}, {14, b(-101), false},
        {15, 101, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " = " + std::to_string(c.byte));
        auto r = v2_default();
        r[c.offset] = b(c.byte);
        auto got = share_decode(code_of(r));
        EXPECT_EQ(got.has_value(), c.ok) << (got ? "" : got.error());
        if (!c.ok && !got) {
            EXPECT_EQ(got.error(), damaged);
        }
    }
    auto sat = v2_default();
    sat[1] = 0x2C;
    sat[2] = 0x01;
    EXPECT_EQ(share_decode(code_of(sat))->look.saturation, 300);
    sat[1] = 0x2D;  // 301
    EXPECT_EQ(error_of(code_of(sat)), damaged);
    sat[1] = 0;
    sat[2] = 0;  // 0 is legal: saturation has no lower limit
    EXPECT_EQ(share_decode(code_of(sat))->look.saturation, 0);
}

// Turning the sum and mixing in a byte are both reversible steps, so two records that differ in
// one byte never end in the same sum. That is why all 255 other values can be tried at every
// position, the checksum's own included.
TEST(LookCode, AnySingleChangedByteIsNoticed) {
    const std::vector<uint8_t> good = record_of(share_encode("Evening", sample_look()));
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (int v = 0; v < 256; ++v) {
            if (v == good[i]) continue;
            auto r = good;
            r[i] = b(v);
            // The good record starts with 2. A first byte of 3 or more is taken for a newer
            // version before the checksum is looked at, while 0 and 1 end up as damaged.
            const std::string want = (i == 0 && v >= 3) ? too_new : damaged;
            ASSERT_EQ(error_of(raw_code_of(r)), want) << "byte " << i << " = " << v;
        }
    }
}

TEST(LookCode, HostileInputNeverCrashes) {
    // Fixed-seed mutations of valid codes, both of their text and of their bytes; every
    // answer must be a look inside its ranges or one of the three messages.
    uint64_t state = 0x2545F4914F6CDD1Dull;
    auto next = [&] {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    };
    // The seeds cover both record versions, the longest and the empty name, and a name of
    // multi-byte characters.
    const std::string seeds[] = {
        share_encode("Evening", sample_look()),
        share_encode(std::string(40, 'n'), Look{}),
        share_encode("\xF0\x9F\x8E\xAE\xC3\xA9", sample_look()),
        code_of(v1_record(-7, "Old")),
        share_encode("", Look{}),
    };
    const std::string extra = "=+/ \t\n.\xC3\xA9\xFF\x80-_Aa09";
    int decoded = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string code = seeds[next() % std::size(seeds)];
        const int edits = 1 + static_cast<int>(next() % 4);
        for (int e = 0; e < edits; ++e) {
            // A remainder by zero is undefined, so an empty code gets position 0, where inserting
            // is still allowed. Earlier edits can leave the code empty.
            const std::size_t at = code.empty() ? 0 : next() % code.size();
            switch (next() % 6) {
            case 0: if (!code.empty()) code[at] = static_cast<char>(next()); break;
            case 1: code.insert(at, 1, extra[next() % extra.size()]); break;
            // erase stops at the end of the string by itself, so the count may reach past it.
            case 2: if (!code.empty()) code.erase(at, 1 + next() % 3); break;
            // Lengths run from 0 to the present one, so this can only shorten the code or leave it
            // as it is.
            case 3: code.resize(next() % (code.size() + 1)); break;
            case 4: code += static_cast<char>(next()); break;
            case 5: {  // change the record itself and write it out again
                // min keeps the start within the string, because substr throws when it begins past
                // the end.
                auto bytes = decode_base64url(std::string_view(code).substr(
                    std::min<std::size_t>(12, code.size())));
                // Earlier edits may have left a body that no longer decodes. The code then stays
                // as it is and still goes to the decoder.
                if (!bytes || bytes->empty()) break;
                (*bytes)[next() % bytes->size()] = static_cast<uint8_t>(next());
                // Half of the changed records get a matching checksum. Without it nearly all would
                // fail on the sum, and the checks on ranges, lengths and names would hardly be
                // tried.
                if (next() % 2)
                    bytes->back() = checksum_of(std::vector<uint8_t>(bytes->begin(), bytes->end() - 1));
                code = "BRIVEL-LOOK-" + encode_base64url(*bytes);
                break;
            }
            }
        }
        auto got = share_decode(code);
        if (got) {
            ++decoded;
            // A look that clamping does not change is one with every field in range.
            ASSERT_TRUE(looks_equal(got->look, clamp_look(got->look)));
            ASSERT_TRUE(is_utf8(got->name));
            ASSERT_LE(got->name.size(), 40u);
        } else {
            // The message must be one of the three whole texts, since it is what the user gets to
            // read.
            const std::string& m = got.error();
            ASSERT_TRUE(m == not_a_code || m == damaged || m == too_new) << m;
        }
    }
    EXPECT_GT(decoded, 0);  // some mutations (white space, fixed checksums) still read
}
