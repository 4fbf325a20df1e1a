// The phone server: a small GET over loopback from 8 clients at once (requests per second
// and the latency of one request, connection included), and the QR code of a link.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "phone/phone_connection.hpp"
#include "phone/phone_qr.hpp"

namespace {

const std::string token = "00112233445566778899aabbccddeeff";

// Times one request from before the connection until the reply has been read out. A failed
// connection or send gives -1, which no real time can be, and the caller looks for it.
double request_ms(uint16_t port, const std::string& request) {
    const auto start = std::chrono::steady_clock::now();
    auto socket = Socket::connect("127.0.0.1", port, std::chrono::seconds(5));
    if (!socket || !socket->send(request, std::chrono::seconds(5))) return -1;
    // Closing the sending half tells the server that no more of the request follows, while the
    // reply can still come in.
    socket->shutdown_send();
    char chunk[1024];
    while (socket->receive(chunk, sizeof chunk, std::chrono::seconds(5))) {
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_PhoneSmallGet(benchmark::State& state) {
    constexpr int clients = 8, per_client = 100;
    // Port 0 lets the system pick a free one; it is read back below, before the listener is moved
    // into the thread.
    auto listener = Socket::listen("127.0.0.1", 0, {.own_port = false, .backlog = 128});
    if (!listener) return state.SkipWithError(listener.error().c_str());
    const uint16_t port = listener->local_port();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    const auto router = std::make_shared<const std::function<HttpResponse(const PhoneRequest&)>>(
        [](const PhoneRequest&) { return HttpResponse{200, "application/json", R"({"ok":true})"}; });
    // The lambda's captures are const, so the socket sits behind a shared_ptr, through which it
    // can still be moved out.
    std::thread loop([listener = std::make_shared<Socket>(std::move(*listener)), stop, router] {
        run_phone_accept_loop(std::move(*listener), stop, token, router, make_system_connection_peers());
    });
    const std::string request = "GET /api/state?t=" + token + " HTTP/1.1\r\nHost: pc\r\n\r\n";

    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        // One list per client, so the threads write without a lock; they are merged after the
        // joins.
        std::vector<std::vector<double>> measured(clients);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                for (int i = 0; i < per_client; ++i) measured[static_cast<std::size_t>(c)].push_back(request_ms(port, request));
            });
        for (auto& thread : threads) thread.join();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& some : measured) latencies.insert(latencies.end(), some.begin(), some.end());
    }
    // The flag has to be set before the join, and the join comes before any return below, since
    // destroying a joinable std::thread ends the process.
    stop->store(true);
    loop.join();

    // A single -1 would sort to the front and shift the percentiles, so one failure discards the
    // run.
    if (std::ranges::any_of(latencies, [](double ms) { return ms < 0; })) return state.SkipWithError("a request failed");
    std::ranges::sort(latencies);
    state.counters["requests_per_s"] = static_cast<double>(latencies.size()) / seconds;
    // Needs the sorted list. Three iterations of 8 * 100 requests give 2,400 times, so p50 is
    // entry 1,200 and p99 entry 2,376.
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
// The work is done on other threads, so wall time is measured instead of this thread's CPU time.
BENCHMARK(BM_PhoneSmallGet)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhoneQrOfALink(benchmark::State& state) {
    const std::string link = "http://192.168.100.200:47820/?t=" + token;  // 64 bytes, the longest
    for (auto _ : state) benchmark::DoNotOptimize(render_phone_qr(link));
}
BENCHMARK(BM_PhoneQrOfALink)->Unit(benchmark::kMicrosecond);

}  // namespace
