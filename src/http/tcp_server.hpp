// A TCP server that holds many connections on few threads. One thread waits, with no tick,
// for new connections and for the kept ones to send their next bytes; a connection with
// something to read goes to a worker thread, and comes back to wait once its handler keeps
// it. Waiting connections cost no thread, so clients that connect and send nothing tie up
// nothing but their socket.
//
// The connections open at once are capped. A new connection that comes at the cap takes the
// place of a waiting one, so that quiet connections cannot keep a client out that has
// something to ask: first of the one that has waited longest among those that have not yet
// sent a whole head (new ones, and slow senders), and only when there is none of those, of
// the one that has waited longest after a request it finished.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "http/connection.hpp"
#include "platform/socket.hpp"
#include "platform/spawn_thread.hpp"

struct TcpServerOptions {
    std::string name = "tcp";                  // of the accepting thread; the workers add "-conn"
    std::size_t max_connections = 32;          // open at once, busy and waiting alike
    // A connection that sends nothing for this long is closed; a head that has begun to come
    // is held to its own deadline instead, which the connection tells.
    std::chrono::milliseconds idle{60'000};
};

class TcpServer {
public:
    // Runs on a worker when the connection has bytes to read or its client has left; answers
    // whether to keep the connection for the client's next request. It must return soon
    // after the server's stop has woken the connection's waits.
    using ConnectionHandler = std::function<bool(Connection&)>;

    // Starts accepting on the listening socket; the sentence when it cannot.
    static std::expected<std::unique_ptr<TcpServer>, std::string> start(Socket listener, ConnectionHandler handler,
                                                                        TcpServerOptions options = {});
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;

    uint16_t port() const { return port_; }
    // Closes the listener and every connection, and waits for the threads. Idempotent; not
    // to be called from a connection handler, whose thread it would wait for.
    void stop();

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Waiting {
        std::unique_ptr<Connection> connection;
        TimePoint deadline;  // closed when nothing has come by then
    };

    TcpServer(Socket listener, ConnectionHandler handler, TcpServerOptions options, WakeSignal stop,
              WakeSignal given_back);
    void accept_loop();
    // Takes the connections waiting on the listener while there is room; when the system
    // refuses one, the time until which to leave the listener alone.
    std::optional<TimePoint> take_new_connections(std::list<Waiting>& waiting);
    void hand_over_ready(std::list<Waiting>& waiting);
    void hand_to_worker(std::unique_ptr<Connection> connection);
    void work();
    std::size_t busy() const;
    // Whether a connection that comes now can have a place, its own or one given up for it.
    bool room_for_new(const std::list<Waiting>& waiting) const;

    Socket listener_;
    const uint16_t port_;
    const ConnectionHandler handler_;
    const TcpServerOptions options_;
    const WakeSignal stop_;        // raised once, at the stop: it ends every wait of every thread
    const WakeSignal given_back_;  // a worker is done with a connection
    std::atomic<bool> stopping_{false};

    mutable std::mutex mutex_;  // guards what follows, down to the threads
    std::condition_variable work_came_;
    std::deque<std::unique_ptr<Connection>> work_;   // have bytes to read, wait for a worker
    std::vector<std::unique_ptr<Connection>> kept_;  // kept by their handlers, not yet waiting again
    std::size_t busy_ = 0;                           // connections in `work_` or with a worker
    std::size_t busy_heads_ = 0;                     // of those, the ones that had not sent a whole head
    std::size_t idle_workers_ = 0;
    std::vector<SpawnedThread> workers_;  // started by the accepting thread only

    std::optional<SpawnedThread> accept_thread_;
    std::mutex stop_mutex_;
};
