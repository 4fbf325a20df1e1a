// Switching the phone remote on and off: the record of the running server that `Core`
// keeps in its phone slot, and the status that every phone command answers.
#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "phone/phone_http.hpp"
#include "platform/address_probe.hpp"
#include "platform/phone_ports.hpp"
#include "platform/random_source.hpp"

// The running server. The token and the port live only inside the link (and with the
// accept loop, which owns the listener, the token and the router).
class PhoneServer {
public:
    std::string url;                // "http://{address}:{port}/?t={token}"
    std::optional<std::string> qr;  // the link as an SVG QR code; none when it can't be drawn
    std::shared_ptr<std::atomic<bool>> stop;  // the accept loop holds the other reference
};

// Holds a server exactly while the phone remote is on.
using PhoneSlot = std::shared_ptr<PhoneServer>;

struct PhoneStatus {
    bool on = false;
    std::optional<std::string> url;
    std::optional<std::string> qr;
    std::optional<std::string> error;  // only in the reply of a start that failed
};

// The ten ports the program's server tries, in this order.
inline constexpr PortRange program_phone_ports{47820, 47829};

// Starts the server on the first of `ports` that it can bind, unless one runs, and answers
// the status; a failure is a status with its sentence, and leaves the slot empty and nothing
// logged. The caller holds the slot's lock throughout, so a second start waits and then finds
// the server running.
PhoneStatus start_phone_server(PhoneSlot& slot, PhoneRouter router, AddressProbe& probe, RandomSource& random,
                               PortRange ports);

// Empties the slot and tells its accept loop to end, which it does within about 60 ms;
// neither closes the listener nor waits. The caller holds the slot's lock.
PhoneStatus stop_phone_server(PhoneSlot& slot);

PhoneStatus phone_status_snapshot(const PhoneSlot& slot);

// {"on", "url", "qr", "error"} in this order, an absent value as null.
nlohmann::ordered_json write_phone_status(const PhoneStatus& status);
