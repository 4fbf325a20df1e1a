// Peers on Linux. The kernel's TCP tables (/proc/net/tcp, and /proc/net/tcp6 for a client
// on an IPv6 socket reaching an IPv4 address) list every socket of this network namespace
// with the user that owns it; the peer's socket is the row whose local end is the
// connection's far end and whose remote end is ours.
#include "platform/connection_peers.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// An address as the tables write it: each 32-bit word of it in hex as the machine holds it.
std::string table_words(const uint8_t* bytes, int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        uint32_t word;
        std::memcpy(&word, bytes + 4 * i, 4);
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08X", word);
        text += hex;
    }
    return text;
}

std::string table_end(const std::string& address, uint16_t port) {
    char hex[6];
    std::snprintf(hex, sizeof hex, ":%04X", port);
    return address + hex;
}

// How the table writes an IPv4 end: as itself in tcp, as ::ffff:a.b.c.d in tcp6.
std::string ipv4_end(const PeerAddress& end, bool in_tcp6) {
    if (!in_tcp6) return table_end(table_words(end.bytes.data(), 1), end.port);
    uint8_t mapped[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    std::memcpy(mapped + 12, end.bytes.data(), 4);
    return table_end(table_words(mapped, 4), end.port);
}

// The owner of the socket whose local end is `local` and remote end `remote`.
std::optional<uid_t> owner_in(const char* table, const std::string& local, const std::string& remote) {
    std::ifstream lines(table);
    std::string line;
    std::getline(lines, line);  // the column names
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string slot, row_local, row_remote, state, queues, timer, retransmits;
        unsigned long uid = 0;
        if (!(fields >> slot >> row_local >> row_remote >> state >> queues >> timer >> retransmits >> uid)) continue;
        if (row_local == local && row_remote == remote) return static_cast<uid_t>(uid);
    }
    return std::nullopt;
}

}  // namespace

bool tcp_peer_is_own_user(const PeerAddress& peer, const PeerAddress& ours) {
    for (const bool tcp6 : {false, true}) {
        if (auto owner = owner_in(tcp6 ? "/proc/net/tcp6" : "/proc/net/tcp", ipv4_end(peer, tcp6), ipv4_end(ours, tcp6)))
            return *owner == geteuid();
    }
    return false;
}
