// One connection for each input: the fuzzer's bytes go in at one end, all of them and then
// the end of sending, as a client that sends one burst and waits; the reader under test
// takes the other end, as a server takes a connection it accepted.
#pragma once
#include <chrono>
#include <string_view>
#include <utility>

#include "fuzz_check.hpp"
#include "platform/socket.hpp"

struct SentConnection {
    Socket client;
    Socket server;
};

inline SentConnection connection_that_sent(std::string_view bytes) {
    auto pair = Socket::connected_pair();
    fuzz_check(pair.has_value(), "a connected pair of sockets");
    auto& [client, server] = *pair;
    while (!bytes.empty()) {
        const auto sent = client.send(bytes, std::chrono::milliseconds(2000));
        fuzz_check(sent.has_value(), "the input sent whole");
        bytes.remove_prefix(*sent);
    }
    client.shutdown_send();
    return {std::move(client), std::move(server)};
}
