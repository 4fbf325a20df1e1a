// The phone link's QR code: the encoder against two independent programs (one that encodes,
// one that reads a picture back), and the SVG's exact form.
#include "phone/phone_qr.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// The picture's width, from the SVG's own attribute.
int svg_size(const std::string& svg) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(svg, match, std::regex(R"re(<svg [^>]*width="(\d+)")re")));
    return match.empty() ? 0 : std::stoi(match[1]);
}

// The link the server makes for an address, with a token of 32 hex digits.
std::string link_for(const std::string& address) {
    return "http://" + address + ":47820/?t=0123456789abcdef0123456789abcdef";
}

// One of every length from 7 to 15 characters: links of 56 to 64 bytes.
const std::vector<std::string> addresses{"1.2.3.4",      "10.1.2.3",      "10.0.0.12",      "10.0.10.12",     "192.168.0.1",
                                         "192.168.0.12", "192.168.1.100", "192.168.10.100", "192.168.100.200"};

}  // namespace

TEST(PhoneQr, PictureSizeFollowsTheModuleCount) {
    struct Case {
        std::size_t bytes;  // fills the version at level M in byte mode
        int version;
        int picture;        // u × (N + 8), u the least whole number that reaches 200
    };
    const Case cases[] = {{14, 1, 203}, {26, 2, 231}, {42, 3, 222}, {62, 4, 205},
                          {84, 5, 225}, {122, 7, 212}, {2331, 40, 370}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto code = encode_qr(std::string(c.bytes, 'a'));
        ASSERT_TRUE(code);
        EXPECT_EQ(code->version, c.version);
        EXPECT_EQ(code->size, 17 + 4 * c.version);
        EXPECT_EQ(svg_size(qr_svg(*code)), c.picture);
    }
}

TEST(PhoneQr, EveryLinkIsVersion4Or5) {
    for (const auto& address : addresses) {
        const std::string link = link_for(address);
        SCOPED_TRACE(link);
        const auto svg = render_phone_qr(link);
        ASSERT_TRUE(svg);
        EXPECT_EQ(svg_size(*svg), link.size() <= 62 ? 205 : 225);
    }
}

TEST(PhoneQr, TextThatFitsNoVersionHasNoPicture) {
    EXPECT_TRUE(render_phone_qr(std::string(2331, 'x')));
    EXPECT_FALSE(render_phone_qr(std::string(2332, 'x')));
}

TEST(PhoneQr, SvgIsOneLineWithOneRectAndOnePath) {
    const auto svg = render_phone_qr(link_for("192.168.1.20"));
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->starts_with(
        R"(<?xml version="1.0" standalone="yes"?><svg xmlns="http://www.w3.org/2000/svg" version="1.1" )"
        R"(width="205" height="205" viewBox="0 0 205 205" shape-rendering="crispEdges">)"
        R"(<rect x="0" y="0" width="205" height="205" fill="#fff"/><path fill="#000" d="M20 20h5v5H20V20M25 20h5v5H25V20)"))
        << svg->substr(0, 400);
    EXPECT_TRUE(svg->ends_with(R"("/></svg>)"));
    EXPECT_EQ(svg->find('\n'), std::string::npos);
    EXPECT_EQ(std::count(svg->begin(), svg->end(), '<'), 5);  // the declaration, svg, rect, path and </svg>
    // Every square is written the same way, on the 5-pixel grid inside the quiet zone.
    const std::string d = svg->substr(svg->find(" d=\"") + 4);
    const std::regex square(R"(M(\d+) (\d+)h5v5H\1V\2)");
    const auto squares = std::distance(std::sregex_iterator(d.begin(), d.end(), square), std::sregex_iterator());
    EXPECT_EQ(std::regex_replace(d, square, ""), "\"/></svg>");
    EXPECT_GT(squares, 33 * 33 / 4);
}

#ifndef _WIN32
namespace {

class Scratch {
public:
    Scratch() {
        char name[] = "/tmp/brivel-qr-XXXXXX";
        folder_ = mkdtemp(name);
    }
    ~Scratch() { std::filesystem::remove_all(folder_); }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

private:
    std::string folder_;
};

std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char chunk[4096];
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    pclose(pipe);
    return out;
}

// The version that the independent encoder picks for the bytes in byte mode at level M.
int reference_version(const Scratch& scratch, const std::string& text) {
    scratch.write("text", text);
    const std::string rows = output_of("qrencode -8 -l M -m 0 -t ASCII -r " + scratch.path("text"));
    const auto modules = std::count(rows.begin(), rows.end(), '\n');
    return modules == 0 ? 0 : static_cast<int>((modules - 17) / 4);
}

// What a reader makes of the picture that the SVG draws.
std::string read_back(const Scratch& scratch, const std::string& svg) {
    scratch.write("code.svg", svg);
    output_of("rsvg-convert -z 3 -o " + scratch.path("code.png") + " " + scratch.path("code.svg"));
    return output_of("zbarimg -q --raw -Sbinary " + scratch.path("code.png") + " 2>/dev/null");
}

int version_of(const std::string& svg) {
    const int picture = svg_size(svg);
    for (int version = 1; version <= 40; ++version) {
        const int width = 17 + 4 * version + 8;
        if (std::max(1, (200 + width - 1) / width) * width == picture) return version;
    }
    return 0;
}

}  // namespace

TEST(PhoneQrReadBack, LinksDecodeAndMatchTheReferenceVersion) {
    const Scratch scratch;
    for (const auto& address : addresses) {
        const std::string link = link_for(address);
        SCOPED_TRACE(link);
        const auto svg = render_phone_qr(link);
        ASSERT_TRUE(svg);
        EXPECT_EQ(read_back(scratch, *svg), link);
        EXPECT_EQ(version_of(*svg), reference_version(scratch, link));
    }
}

TEST(PhoneQrReadBack, TextsUpToTheCapacityOfSeveralVersionsDecode) {
    const Scratch scratch;
    const std::string pattern = "Brivel Hueloft: colours for games. 0123456789 Grüße ✓ ";
    for (const std::size_t length : {1u, 14u, 15u, 26u, 27u, 62u, 63u, 84u, 85u, 106u, 122u, 123u, 152u, 180u, 181u,
                                     213u, 214u, 331u, 666u, 1000u, 1370u, 2331u}) {
        std::string text;
        while (text.size() < length) text += pattern;
        text.resize(length);  // may cut a character in two: the code carries bytes
        SCOPED_TRACE(length);
        const auto code = encode_qr(text);
        ASSERT_TRUE(code);
        EXPECT_LE(code->version, reference_version(scratch, text));
        EXPECT_EQ(read_back(scratch, qr_svg(*code)), text);
    }
}
#endif
