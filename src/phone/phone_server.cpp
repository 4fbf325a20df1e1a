#include "phone/phone_server.hpp"

#include <array>

#include "phone/phone_connection.hpp"
#include "phone/phone_qr.hpp"
#include "phone/phone_token.hpp"
#include "platform/spawn_thread.hpp"
#include "settings/log.hpp"

namespace {

// Connecting a UDP socket toward these sends nothing; it only shows which interface leads to
// a private network.
const std::array<Ipv4Endpoint, 2> probe_targets{{{"192.168.0.1", 80}, {"10.0.0.1", 80}}};
constexpr int listen_backlog = 128;

PhoneStatus failed(std::string sentence) { return {.error = std::move(sentence)}; }

// Every IPv4 interface, so the page is reached on any address of the computer. No reuse
// option: a port that another program holds, or that connections of an earlier server still
// linger on, is left to them.
std::optional<Socket> bind_phone_listener(uint16_t port) {
    auto listener = Socket::listen("0.0.0.0", port, {.own_port = false, .backlog = listen_backlog});
    if (!listener) return std::nullopt;
    return std::move(*listener);
}

std::optional<Socket> first_free_listener(PortRange ports, uint16_t& port) {
    for (port = ports.first;; ++port) {
        if (auto listener = bind_phone_listener(port)) return listener;
        if (port == ports.last) return std::nullopt;
    }
}

template <class T> nlohmann::ordered_json or_null(const std::optional<T>& value) {
    if (value) return *value;
    return nullptr;
}

}  // namespace

PhoneStatus start_phone_server(PhoneSlot& slot, PhoneRouter router, AddressProbe& probe, RandomSource& random,
                               PortRange ports) {
    if (slot) return phone_status_snapshot(slot);

    const auto address = probe.local_address(probe_targets);
    if (!address) return failed("This PC isn't on a network right now.");
    uint16_t port = 0;
    auto listener = first_free_listener(ports, port);
    if (!listener) return failed("Couldn't open a port for the phone page.");
    auto token = make_phone_token(random);
    if (!token) return failed("Couldn't start the phone page.");

    std::string url = "http://" + *address + ":" + std::to_string(port) + "/?t=" + *token;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto owned_listener = std::make_shared<Socket>(std::move(*listener));
    auto thread = spawn_thread("phone", helper_thread_stack,
                               [owned_listener, stop = std::shared_ptr<const std::atomic<bool>>(stop),
                                token = std::move(*token), router = std::move(router)] {
                                   run_phone_accept_loop(std::move(*owned_listener), stop, token, router,
                                                         make_system_connection_peers());
                               });
    if (!thread) return failed("Couldn't start the phone page.");
    write_log_line("phone control on, port " + std::to_string(port));

    auto qr = render_phone_qr(url);
    slot = std::make_shared<PhoneServer>(PhoneServer{std::move(url), std::move(qr), std::move(stop)});
    return phone_status_snapshot(slot);
}

PhoneStatus stop_phone_server(PhoneSlot& slot) {
    if (const PhoneSlot server = std::exchange(slot, nullptr)) {
        server->stop->store(true);
        write_log_line("phone control off");
    }
    return {};
}

PhoneStatus phone_status_snapshot(const PhoneSlot& slot) {
    if (!slot) return {};
    return {.on = true, .url = slot->url, .qr = slot->qr};
}

nlohmann::ordered_json write_phone_status(const PhoneStatus& status) {
    nlohmann::ordered_json reply = nlohmann::ordered_json::object();
    reply["on"] = status.on;
    reply["url"] = or_null(status.url);
    reply["qr"] = or_null(status.qr);
    reply["error"] = or_null(status.error);
    return reply;
}
