// Peers on Windows. The system's TCP tables name the process that owns each socket; the
// peer's socket is the row whose local end is the connection's far end and whose remote end
// is ours, and its process's token names the user it runs as. A client on an IPv6 socket
// that reached an IPv4 address is listed in the IPv6 table, by the mapped addresses.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <iphlpapi.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/connection_peers.hpp"
#include "platform/win32/handle.hpp"

namespace {

// A table of the system's, read whole; none when it can't be.
std::optional<std::vector<unsigned char>> tcp_table(ULONG family) {
    // The table can grow between the call that sizes it and the one that fills it.
    ULONG size = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::vector<unsigned char> table(size);
        const DWORD result =
            GetExtendedTcpTable(table.empty() ? nullptr : table.data(), &size, FALSE, family, TCP_TABLE_OWNER_PID_ALL, 0);
        if (result == NO_ERROR) return table;
        if (result != ERROR_INSUFFICIENT_BUFFER) return std::nullopt;
    }
    return std::nullopt;
}

uint16_t table_port(DWORD port) { return ntohs(static_cast<u_short>(port)); }

bool same_end(const void* table_bytes, DWORD table_port_value, const uint8_t* bytes, std::size_t size,
              uint16_t port) {
    return std::memcmp(table_bytes, bytes, size) == 0 && table_port(table_port_value) == port;
}

std::optional<DWORD> owning_process(const PeerAddress& peer, const PeerAddress& ours) {
    if (auto table = tcp_table(AF_INET)) {
        const auto* rows = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(table->data());
        for (DWORD i = 0; i < rows->dwNumEntries; ++i) {
            const MIB_TCPROW_OWNER_PID& row = rows->table[i];
            if (same_end(&row.dwLocalAddr, row.dwLocalPort, peer.bytes.data(), 4, peer.port) &&
                same_end(&row.dwRemoteAddr, row.dwRemotePort, ours.bytes.data(), 4, ours.port))
                return row.dwOwningPid;
        }
    }
    const auto mapped = [](const PeerAddress& end) {
        std::array<uint8_t, 16> bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        std::memcpy(bytes.data() + 12, end.bytes.data(), 4);
        return bytes;
    };
    const auto peer_mapped = mapped(peer);
    const auto ours_mapped = mapped(ours);
    if (auto table = tcp_table(AF_INET6)) {
        const auto* rows = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID*>(table->data());
        for (DWORD i = 0; i < rows->dwNumEntries; ++i) {
            const MIB_TCP6ROW_OWNER_PID& row = rows->table[i];
            if (same_end(row.ucLocalAddr, row.dwLocalPort, peer_mapped.data(), 16, peer.port) &&
                same_end(row.ucRemoteAddr, row.dwRemotePort, ours_mapped.data(), 16, ours.port))
                return row.dwOwningPid;
        }
    }
    return std::nullopt;
}

// The user (TOKEN_USER with its SID) of the process's token; none when it can't be read.
std::optional<std::vector<unsigned char>> token_user(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
    const OwnedHandle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> user(size);
    if (!GetTokenInformation(token, TokenUser, user.data(), size, &size)) return std::nullopt;
    return user;
}

PSID sid_of(std::vector<unsigned char>& user) { return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid; }

}  // namespace

bool tcp_peer_is_own_user(const PeerAddress& peer, const PeerAddress& ours) {
    const auto pid = owning_process(peer, ours);
    if (!pid) return false;
    if (*pid == GetCurrentProcessId()) return true;
    const OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, *pid));
    if (!process) return false;
    auto theirs = token_user(process.get());
    auto mine = token_user(GetCurrentProcess());
    return theirs && mine && EqualSid(sid_of(*theirs), sid_of(*mine));
}
