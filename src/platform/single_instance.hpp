// One running instance per user and session: a later start hands its command line to the
// running one and ends.
#pragma once
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/environment.hpp"

// What one start of the program was given.
struct StartRequest {
    std::vector<std::string> args;  // as the system split them, the program's path first
    std::string working_folder;
    friend bool operator==(const StartRequest&, const StartRequest&) = default;
};

// Held by the running instance for as long as it runs; a later start reaches it through
// the callback given to claim_single_instance.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
};

// This start has handed its request to the running instance, which has taken it.
struct HandedOver {};
// The running instance neither took this start's request nor ended within the wait.
struct NotTaken {};

using InstanceClaim = std::variant<std::unique_ptr<InstanceLock>, HandedOver, NotTaken>;

struct InstanceKey {
    std::string identifier;  // the application's, e.g. "app.example.tool"
    std::string folder;      // where Linux keeps the lock file and the socket; Windows needs none
};

// Answers whether the running instance took a later start's request: false once it is
// ending and takes no more.
using LaterStartHandler = std::function<bool(StartRequest)>;

// The first start of `key` gets the lock, and `on_later_start` is then called on a thread
// of the platform's with the request of every later start; a later start hands `this_start`
// over and gets HandedOver. A running instance that is ending refuses the request: the
// later start then waits for it to end and takes the lock itself, or gets NotTaken when the
// wait runs out first. A request is taken only from a process of the same user, and the
// later start lets the running instance take the foreground. The error says what of the
// system failed.
std::expected<InstanceClaim, std::string> claim_single_instance(const InstanceKey& key, const StartRequest& this_start,
                                                                LaterStartHandler on_later_start);

// The folder for the key of `identifier`, one of this user's own that lives no longer than
// the session: on Linux XDG_RUNTIME_DIR, else a folder named by the identifier and the
// user below the temporary folder, which the claim makes private to the user. Empty on
// Windows, which needs none.
std::string single_instance_folder(Environment& environment, std::string_view identifier);

// A request as the bytes that travel: the working folder and each argument, each ended by
// a NUL byte (which no argument can hold).
std::string encode_start_request(const StartRequest& request);
// None for bytes that encode_start_request could not have made.
std::optional<StartRequest> decode_start_request(std::string_view bytes);

// The most a hand-over may carry; a longer one is refused unread.
inline constexpr std::size_t max_start_request_bytes = std::size_t{1} << 20;
