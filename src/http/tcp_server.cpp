#include "http/tcp_server.hpp"

#include <system_error>

TcpServer::TcpServer(Socket listener, ConnectionHandler handler)
    : listener_(std::move(listener)), port_(listener_.local_port()), handler_(std::move(handler)) {}

std::expected<std::unique_ptr<TcpServer>, std::string> TcpServer::start(Socket listener, ConnectionHandler handler) {
    std::unique_ptr<TcpServer> server(new TcpServer(std::move(listener), std::move(handler)));
    try {
        server->accept_thread_ = std::thread([s = server.get()] { s->accept_loop(); });
    } catch (const std::system_error&) {
        return std::unexpected("Couldn't start the thread that takes connections.");
    }
    return server;
}

TcpServer::~TcpServer() { stop(); }

void TcpServer::accept_loop() {
    while (!stopping_) {
        reap_finished();
        auto accepted = listener_.accept(stop_check_interval);
        if (!accepted) {
            // A listener that fails at once (out of descriptors) must not spin the processor.
            if (accepted.error() == SocketError::failed) std::this_thread::sleep_for(stop_check_interval);
            continue;
        }
        Worker& worker = workers_.emplace_back();
        try {
            worker.thread = std::thread([this, &worker, socket = std::move(*accepted)]() mutable {
                Connection connection(std::move(socket), stopping_);
                handler_(connection);
                worker.done = true;
            });
        } catch (const std::system_error&) {
            // No thread for it: the connection closes unanswered, and the server goes on.
            workers_.pop_back();
        }
    }
}

void TcpServer::reap_finished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (!it->done) {
            ++it;
            continue;
        }
        it->thread.join();
        it = workers_.erase(it);
    }
}

void TcpServer::stop() {
    std::lock_guard lock(stop_mutex_);
    stopping_ = true;
    if (accept_thread_.joinable()) accept_thread_.join();
    for (Worker& worker : workers_) worker.thread.join();
    workers_.clear();
    listener_.close();
}
