// A TCP server: one thread accepts connections on a listener and hands each to a thread of
// its own, until the server stops.
//
// The threads are plain std::threads: mingw gives them 1 MiB of stack, and the connection
// code keeps its buffers on the heap, so that is plenty.
#pragma once
#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "http/connection.hpp"
#include "platform/socket.hpp"

class TcpServer {
public:
    // Runs on the connection's own thread; the connection closes when it returns. It must
    // return soon after the connection's stopping() turns true.
    using ConnectionHandler = std::function<void(Connection&)>;

    // Starts accepting on the listening socket; the sentence when no thread could be started.
    static std::expected<std::unique_ptr<TcpServer>, std::string> start(Socket listener, ConnectionHandler handler);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;

    uint16_t port() const { return port_; }
    // Closes the listener and every connection, and waits for their threads. Idempotent; not
    // to be called from a connection handler, whose thread it would wait for.
    void stop();

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    TcpServer(Socket listener, ConnectionHandler handler);
    void accept_loop();
    void reap_finished();

    Socket listener_;
    const uint16_t port_;
    ConnectionHandler handler_;
    std::atomic<bool> stopping_{false};
    std::list<Worker> workers_;  // touched by the accept thread only, until it has ended
    std::thread accept_thread_;
    std::mutex stop_mutex_;
};
