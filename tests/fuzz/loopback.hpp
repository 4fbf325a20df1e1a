// One connection over loopback for each input: the fuzzer's bytes go in at one end, all of
// them and then the end of sending, as a client that sends one burst and waits; the reader
// under test takes the other end, the one a server accepts.
#pragma once
#include <chrono>
#include <string_view>
#include <utility>

#include "fuzz_check.hpp"
#include "platform/socket.hpp"

struct LoopbackConnection {
    Socket client;
    Socket server;
};

inline LoopbackConnection connect_over_loopback(std::string_view bytes) {
    constexpr std::chrono::milliseconds patience{2000};
    static Socket listener = [] {
        auto made = Socket::listen("127.0.0.1", 0, {.own_port = false});
        fuzz_check(made.has_value(), "a loopback listener");
        return std::move(*made);
    }();
    auto client = Socket::connect("127.0.0.1", listener.local_port(), patience);
    fuzz_check(client.has_value(), "a connection to the loopback listener");
    auto server = listener.accept(patience);
    fuzz_check(server.has_value(), "the loopback connection accepted");
    while (!bytes.empty()) {
        const auto sent = client->send(bytes, patience);
        fuzz_check(sent.has_value(), "the input sent whole");
        bytes.remove_prefix(*sent);
    }
    client->shutdown_send();
    return {std::move(*client), std::move(*server)};
}
