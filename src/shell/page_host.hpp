// The page host: the HTTP server on 127.0.0.1 that the shell's windows show their page
// from. It serves the embedded page files and carries the page bridge:
//
//   GET  /<path>                           a page file; the page entry with the init script
//   POST /ipc/<command>                    a command; 200 with its value, 400 with its sentence
//   GET  /ipc/events?key=..&label=..       every event, as Server-Sent Events
//   POST /ipc/window/<action>              a window action under the page grant
//
// Only the programs of the user the program runs as are answered. Every request must name
// the host's own address in Host; a bridge request must carry the
// invoke key (X-Brivel-Key, or the events query) and come from the host's own pages (no
// other Origin). Refusals are a bare 403; a request with two Host or two Origin lines is a
// bare 400. A command's body may hold any JSON value, or be empty for null: the command
// judges its arguments. Answers keep the member order the command wrote them in.
#pragma once
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "http/server.hpp"
#include "http/tcp_server.hpp"
#include "platform/connection_peers.hpp"
#include "platform/environment.hpp"
#include "shell/invoke_key.hpp"
#include "shell/page_files.hpp"

using InvokeReply = std::function<void(std::expected<nlohmann::ordered_json, std::string>)>;

// Both must be set.
struct PageHostHandlers {
    // A command from a page in window `label` (as the page's own address, sent along as the
    // referrer, tells; "main" when it tells nothing); answer exactly once through `reply`,
    // now or later, from any thread. A reply dropped unanswered gives the page a 500.
    std::function<void(std::string command, nlohmann::json args, std::string label, InvokeReply reply)> invoke;
    // A window action already allowed by the grant; the error sentence when it cannot be done.
    std::function<std::expected<void, std::string>(std::string label, std::string action)> window_action;
};

struct PageBridgeState;

class PageHost {
public:
    // Listens on 127.0.0.1, on the port in BRIVEL_PAGE_PORT of `environment` when that is
    // set, else on any free port, and starts serving `files`; the sentence when it cannot. It
    // prints nothing: the caller announces "Brivel Hueloft: " + address() on standard output.
    // Only programs that run as this program's user are answered, as `peers` tells; others
    // get a bare 403 before anything of theirs is read.
    static std::expected<std::unique_ptr<PageHost>, std::string> start(
        std::string invoke_key, PageHostHandlers handlers, Environment& environment,
        PageFiles files = embedded_page_files(),
        std::shared_ptr<ConnectionPeers> peers = make_system_connection_peers());
    ~PageHost();
    PageHost(const PageHost&) = delete;

    uint16_t port() const;
    std::string address() const;  // "http://127.0.0.1:<port>/"
    // The address a window for `label` opens: the page entry, told its window's label by the
    // query "label=crosshair"; every other label gets the main window's page.
    std::string page_address(std::string_view label) const;
    // Sends the event to every open event stream. `event` may hold only letters, digits and
    // "-", "/", ":", "_"; an event with another name is dropped. `payload_json` is JSON text.
    void emit(std::string_view event, std::string_view payload_json);
    // Closes the listener and every connection, and waits for their threads; idempotent;
    // also run by the destructor. Not to be called from inside a handler, whose thread it
    // would wait for.
    void stop();

private:
    PageHost(std::string invoke_key, PageHostHandlers handlers, PageFiles files, uint16_t port);
    void handle(const Request& request, Exchange& exchange);
    Response page(const Request& request, std::string_view path, std::string_view query) const;
    Response window_action(const Request& request, std::string action) const;
    // These two wait: for the command's reply, and for events until the stream closes.
    void serve_command(const Request& request, Exchange& exchange, std::string command);
    void serve_events(Exchange& exchange, std::string_view query);
    bool has_key_header(const Request& request) const;
    std::string invoking_label(const Request& request) const;

    const std::string key_;
    const PageHostHandlers handlers_;
    const PageFiles files_;
    const uint16_t port_;
    const std::string authority_;  // "127.0.0.1:<port>", the only Host answered
    const std::string origin_;     // "http://127.0.0.1:<port>", the only Origin answered
    // Shared with replies, which may come after the host is gone.
    std::shared_ptr<PageBridgeState> bridge_;
    std::unique_ptr<TcpServer> server_;
};
