// The phone server at work: the accept loop on the thread "phone" and one request on each
// "phone-req" thread.
//
// Every connection carries one request and at most one answer, then is closed. A device on
// the network cannot hold the program's threads for long: at most 32 connections are served
// at once, no more than a quarter of them for one peer address (so that the user's phone is
// answered while another device floods the server), every read and write waits at most 3 s,
// and a connection ends 10 s after it was taken whatever its peer does.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "phone/phone_http.hpp"
#include "platform/connection_peers.hpp"
#include "platform/socket.hpp"

inline constexpr std::chrono::milliseconds phone_accept_pause{60};
inline constexpr std::chrono::milliseconds phone_io_timeout{3000};
inline constexpr std::chrono::seconds phone_connection_deadline{10};
inline constexpr int phone_connection_cap = 32;
inline constexpr int phone_connections_per_peer = phone_connection_cap / 4;
inline constexpr std::size_t phone_receive_chunk = 2048;
inline constexpr std::size_t phone_size_limit = 8192;  // of a head still incomplete, and of a body

inline constexpr std::string_view phone_token_refusal = "Open the link from Brivel Hueloft's Phone page again.";

// Takes connections from the non-blocking listener until it finds `stop` set, then closes
// the listener. Owns what it is given; each connection thread gets its own token copy and
// its own reference to the router. `peers` tells where each connection comes from.
void run_phone_accept_loop(Socket listener, std::shared_ptr<const std::atomic<bool>> stop, std::string token,
                           PhoneRouter router, std::shared_ptr<ConnectionPeers> peers);

// Reads one request from the connected socket, checks its token, answers it through the
// router, and closes the socket; gives up without an answer at `deadline`.
void serve_phone_connection(Socket socket, std::string_view token, const PhoneRouter& router,
                            std::chrono::steady_clock::time_point deadline);
