#include "http/tcp_server.hpp"

#include <algorithm>
#include <thread>

#include "base/try.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// When the system refuses to hand over a connection (out of descriptors, say), the listener
// stays ready; it is left alone this long so that the loop does not spin.
constexpr milliseconds refused_pause{100};

// Whether the connection has yet to send a whole head: a new one, or one on its way.
bool sends_a_head(const Connection& connection) {
    return !connection.finished_a_request() || connection.head_deadline();
}

// The waiting connection that gives way to a new one at the cap.
template <class List> auto first_to_give_way(List& waiting) {
    const auto sending = std::ranges::find_if(waiting, [](const auto& w) { return sends_a_head(*w.connection); });
    return sending != waiting.end() ? sending : waiting.begin();
}

}  // namespace

TcpServer::TcpServer(Socket listener, ConnectionHandler handler, TcpServerOptions options, WakeSignal stop,
                     WakeSignal given_back)
    : listener_(std::move(listener)),
      port_(listener_.local_port()),
      handler_(std::move(handler)),
      options_(std::move(options)),
      stop_(std::move(stop)),
      given_back_(std::move(given_back)) {}

std::expected<std::unique_ptr<TcpServer>, std::string> TcpServer::start(Socket listener, ConnectionHandler handler,
                                                                        TcpServerOptions options) {
    auto stop = TRY(WakeSignal::create());
    auto given_back = TRY(WakeSignal::create());
    std::unique_ptr<TcpServer> server(new TcpServer(std::move(listener), std::move(handler), std::move(options),
                                                    std::move(stop), std::move(given_back)));
    auto thread = spawn_thread(server->options_.name, helper_thread_stack, [s = server.get()] { s->accept_loop(); });
    if (!thread) return std::unexpected("Couldn't start the thread that takes connections: " + thread.error());
    server->accept_thread_ = std::move(*thread);
    return server;
}

TcpServer::~TcpServer() { stop(); }

std::size_t TcpServer::busy() const {
    std::lock_guard lock(mutex_);
    return busy_;
}

bool TcpServer::room_for_new(const std::list<Waiting>& waiting) const {
    std::lock_guard lock(mutex_);
    if (waiting.size() + busy_ < options_.max_connections) return true;
    if (waiting.empty()) return false;
    // One between requests gives way only while no head is on its way: a connection that
    // sends one, which a worker holds for a moment, goes first once it is back.
    return sends_a_head(*first_to_give_way(waiting)->connection) || busy_heads_ == 0;
}

void TcpServer::accept_loop() {
    std::list<Waiting> waiting;  // the longest waiting first
    std::optional<TimePoint> refused_until;
    std::vector<SocketWatch> watches;
    while (!stopping_) {
        // Lowered before the kept connections are taken, so that one kept after it wakes the next wait.
        given_back_.lower();
        {
            std::lock_guard lock(mutex_);
            for (auto& connection : kept_) {
                const TimePoint deadline = connection->head_deadline().value_or(Clock::now() + options_.idle);
                waiting.push_back({std::move(connection), deadline});
            }
            kept_.clear();
        }
        if (refused_until && Clock::now() >= *refused_until) refused_until.reset();
        // At the cap, a waiting connection can still give way to a new one.
        const bool accepting = !refused_until && room_for_new(waiting);

        watches.assign({{.socket = &stop_.watched()}, {.socket = &given_back_.watched()}, {.socket = &listener_}});
        if (!accepting) watches.pop_back();
        for (const Waiting& w : waiting) watches.push_back({.socket = &w.connection->socket()});
        std::optional<TimePoint> wake_at = refused_until;
        // Deadlines differ (a head's is short), so the soonest of them all is the one to wake for.
        for (const Waiting& w : waiting) wake_at = std::min(w.deadline, wake_at.value_or(TimePoint::max()));
        std::optional<milliseconds> timeout;
        if (wake_at) timeout = std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(*wake_at - Clock::now()));

        if (!Socket::wait_for_any(watches, timeout)) {
            std::this_thread::sleep_for(refused_pause);
            continue;
        }
        if (stopping_) break;

        const TimePoint now = Clock::now();
        auto watch = watches.begin() + (accepting ? 3 : 2);
        for (auto it = waiting.begin(); it != waiting.end(); ++watch) {
            if (watch->ready) {
                hand_to_worker(std::move(it->connection));
                it = waiting.erase(it);
            } else if (it->deadline <= now) {
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        if (accepting && watches[2].ready) refused_until = take_new_connections(waiting);
    }
}

std::optional<TcpServer::TimePoint> TcpServer::take_new_connections(std::list<Waiting>& waiting) {
    for (;;) {
        // A waiting connection whose bytes came since the last look is no longer quiet.
        if (waiting.size() + busy() >= options_.max_connections) hand_over_ready(waiting);
        const bool full = waiting.size() + busy() >= options_.max_connections;
        if (!room_for_new(waiting)) return std::nullopt;  // take more once a worker is done
        auto accepted = listener_.accept_waiting();
        if (!accepted) {
            if (accepted.error() == SocketError::timed_out) return std::nullopt;  // none is waiting
            return Clock::now() + refused_pause;
        }
        if (full) waiting.erase(first_to_give_way(waiting));
        waiting.push_back({std::make_unique<Connection>(std::move(*accepted), stop_), Clock::now() + options_.idle});
    }
}

void TcpServer::hand_over_ready(std::list<Waiting>& waiting) {
    std::vector<SocketWatch> watches;
    for (const Waiting& w : waiting) watches.push_back({.socket = &w.connection->socket()});
    if (!Socket::wait_for_any(watches, milliseconds{0})) return;
    auto watch = watches.begin();
    for (auto it = waiting.begin(); it != waiting.end(); ++watch) {
        if (watch->ready) {
            hand_to_worker(std::move(it->connection));
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
}

void TcpServer::hand_to_worker(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    ++busy_;
    if (sends_a_head(*connection)) ++busy_heads_;
    work_.push_back(std::move(connection));
    if (work_.size() <= idle_workers_) {
        work_came_.notify_one();
        return;
    }
    auto worker = spawn_thread(options_.name + "-conn", helper_thread_stack, [this] { work(); });
    if (worker) {
        workers_.push_back(std::move(*worker));
    } else if (workers_.empty()) {
        // No thread to serve it: the connection closes unanswered, and the server goes on.
        if (sends_a_head(*work_.back())) --busy_heads_;
        work_.pop_back();
        --busy_;
    }
}

void TcpServer::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_workers_;
        work_came_.wait(lock, [&] { return stopping_ || !work_.empty(); });
        --idle_workers_;
        if (stopping_) return;
        std::unique_ptr<Connection> connection = std::move(work_.front());
        work_.pop_front();
        const bool head = sends_a_head(*connection);
        lock.unlock();
        if (!handler_(*connection)) connection.reset();  // closed outside the lock
        lock.lock();
        --busy_;
        if (head) --busy_heads_;
        if (connection) kept_.push_back(std::move(connection));
        given_back_.raise();
    }
}

void TcpServer::stop() {
    std::lock_guard stop_lock(stop_mutex_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.raise();
    work_came_.notify_all();
    if (accept_thread_) accept_thread_->join();
    for (SpawnedThread& worker : workers_) worker.join();
    std::lock_guard lock(mutex_);
    work_.clear();
    kept_.clear();
    listener_.close();
}
