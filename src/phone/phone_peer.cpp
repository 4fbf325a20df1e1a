#include "phone/phone_peer.hpp"

#include <algorithm>

namespace {

// 10/8, 127/8, 169.254/16, 172.16/12 and 192.168/16.
bool private_ipv4(const uint8_t* octets) {
    switch (octets[0]) {
    case 10:
    case 127: return true;
    case 169: return octets[1] == 254;
    case 172: return octets[1] >= 16 && octets[1] <= 31;
    case 192: return octets[1] == 168;
    default: return false;
    }
}

// ::1, fc00::/7, fe80::/10, and ::ffff:a.b.c.d whose IPv4 address is private.
bool private_ipv6(const std::array<uint8_t, 16>& bytes) {
    const auto zero_up_to = [&](std::size_t end) { return std::all_of(bytes.begin(), bytes.begin() + end, [](uint8_t b) { return b == 0; }); };
    if (zero_up_to(15) && bytes[15] == 1) return true;
    if ((bytes[0] & 0xFE) == 0xFC) return true;
    if (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80) return true;
    return zero_up_to(10) && bytes[10] == 0xFF && bytes[11] == 0xFF && private_ipv4(bytes.data() + 12);
}

}  // namespace

bool phone_peer_allowed(const PeerAddress& peer) {
    switch (peer.family) {
    case PeerAddress::Family::ipv4: return private_ipv4(peer.bytes.data());
    case PeerAddress::Family::ipv6: return private_ipv6(peer.bytes);
    case PeerAddress::Family::other: break;
    }
    return false;
}
