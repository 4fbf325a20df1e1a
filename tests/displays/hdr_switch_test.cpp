// HDR switched on one display: the packets Windows gets, byte for byte and in order, and
// the sentences when it can't be done.
#include "displays/hdr_switch.hpp"

#include "displays/display_desk.hpp"

namespace {
// The 24-byte packet: type, size, the target's adapter id (low, high) and id, the value.
std::vector<uint8_t> packet(uint32_t type, AdapterId adapter, uint32_t target, uint32_t value) {
    // The six four-byte words make up the 24 that the size field states, so a field added here
    // must change that number too.
    std::vector<uint8_t> bytes;
    // Each word goes out lowest byte first: 0x89ABCDEF becomes EF CD AB 89. The signed high half
    // is cast before shifting, so -2 becomes FE FF FF FF.
    for (uint32_t word : {type, 24u, adapter.low, static_cast<uint32_t>(adapter.high), target, value})
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
    return bytes;
}

// The four bytes of the low half all differ and the high half is negative, so a swapped byte order
// or a mangled sign shows in the comparison.
constexpr AdapterId adapter{0x89ABCDEF, -2};

struct HdrSwitch : DisplayDesk {
    // DISPLAY1 with the given monitors, beside DISPLAY2 with one of its own.
    void make_desk(std::vector<SimDisplayMonitor> monitors) {
        SimDisplayModes first = gaming_panel(), second = gaming_panel();
        first.monitors = std::move(monitors);
        first.adapter = adapter;
        // This monitor supports HDR as well, so a switch sent to the wrong display would be
        // accepted and show up among the packets.
        second.monitors = {SimDisplayMonitor{.friendly_name = "Other", .hdr = SimHdr{.supported = true}}};
        make_world({display_of(display1, first), display_of(display2, second)});
    }
    // Collects the packets of both displays in call order, refused ones included; that is how the
    // fallback's two attempts can be compared.
    std::vector<std::vector<uint8_t>> packets_sent() const {
        std::vector<std::vector<uint8_t>> sent;
        for (const auto& set : calls<DeviceInfoSet>()) sent.push_back(set.packet);
        return sent;
    }
};

// HDR starts switched off here. Cases that need another state or a refusal change a copy.
const SimDisplayMonitor hdr_screen{.friendly_name = "Screen", .hdr = SimHdr{.supported = true}};
}  // namespace

TEST_F(HdrSwitch, SendsTheHdrPacketAndFallsBackOnceToTheAdvancedColourOne) {
    struct Case {
        const char* what;
        SimDisplayMonitor monitor;
        bool on;
        std::vector<std::vector<uint8_t>> packets;
        std::expected<void, std::string> answer;
        std::optional<bool> hdr_after;
    };
    // The first monitor of the first display, which is where DISPLAY1's packets must go.
    const uint32_t target = sim_target_id(0, 0);
    // Takes the codes for the type 16 packet and the type 10 packet, in that order; 0 means
    // accepted. With (50, 87) the first attempt fails with 50, the second with 87, and the
    // sentence names 87.
    const auto refusing = [](int32_t hdr, int32_t color) {
        SimDisplayMonitor monitor = hdr_screen;
        monitor.hdr_switch = hdr;
        monitor.color_switch = color;
        return monitor;
    };
    const Case cases[] = {
        {"accepted at once", hdr_screen, true, {packet(16, adapter, target, 1)}, {}, true},
        {"off sends 0", [] { auto m = hdr_screen; m.hdr->enabled = true; return m; }(), false,
         {packet(16, adapter, target, 0)}, {}, false},
        {"the HDR packet refused, the advanced-colour one taken", refusing(87, 0), true,
         {packet(16, adapter, target, 1), packet(10, adapter, target, 1)}, {}, true},
        {"both refused: the second code is told", refusing(50, 87), true,
         {packet(16, adapter, target, 1), packet(10, adapter, target, 1)},
         std::unexpected("Windows couldn't switch HDR on this display (error 87)."), false},
        {"a negative code is told as such", refusing(50, -1071241852), false,
         {packet(16, adapter, target, 0), packet(10, adapter, target, 0)},
         std::unexpected("Windows couldn't switch HDR on this display (error -1071241852)."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new desk for each case, because the expected packets are those of a single switch.
        make_desk({c.monitor});
        EXPECT_EQ(display_set_hdr(*config, display1, c.on), c.answer);
        EXPECT_EQ(packets_sent(), c.packets);
        EXPECT_EQ(shown(0).hdr, c.hdr_after);
    }
}

TEST_F(HdrSwitch, OnADuplicatedDesktopSwitchesTheFirstPathsMonitorOnly) {
    // Both monitors could take HDR, so a single packet proves that the second was passed over and
    // not refused.
    make_desk({hdr_screen, hdr_screen});
    ASSERT_TRUE(display_set_hdr(*config, display1, true));
    EXPECT_EQ(packets_sent(), (std::vector<std::vector<uint8_t>>{packet(16, adapter, sim_target_id(0, 0), 1)}));
}

TEST_F(HdrSwitch, ADisplayWithoutAnActivePathIsNotConnected) {
    struct Case {
        const char* what;
        std::string device;
        std::vector<SimDisplayMonitor> monitors;
    };
    const Case cases[] = {
        {"letter case counts", R"(\\.\display1)", {hdr_screen}},
        {"a name Windows doesn't know", R"(\\.\DISPLAY9)", {hdr_screen}},
        {"a display with no path", display1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // DISPLAY2 keeps its HDR monitor in each case, so the refusal comes from the name or the
        // missing path and not from an empty desk.
        make_desk(c.monitors);
        EXPECT_EQ(display_set_hdr(*config, c.device, true), std::unexpected("That display isn't connected any more."));
        // The target must be found before anything is sent, so an unknown display leaves no packet
        // behind.
        EXPECT_TRUE(packets_sent().empty());
    }
}

TEST_F(HdrSwitch, LogsTheRequestAsTheFrontEndSentItEvenWhenItFails) {
    // DISPLAY1 has no path and the first request also spells it in lower case; the log must keep
    // that spelling instead of the name Windows uses.
    make_desk({});
    (void)display_set_hdr(*config, R"(\\.\display1)", false);
    (void)display_set_hdr(*config, display2, true);
    EXPECT_EQ(log_lines(), (std::vector<std::string>{R"(hdr \\.\display1 → false)", R"(hdr \\.\DISPLAY2 → true)"}));
}
