#include "platform/address_probe.hpp"

#include "platform/socket.hpp"

namespace {

class SystemAddressProbe : public AddressProbe {
public:
    std::optional<std::string> local_address(std::span<const Ipv4Endpoint> targets) override {
        auto probe = Socket::datagram("0.0.0.0", 0);
        if (!probe) return std::nullopt;
        for (const auto& target : targets) {
            if (!probe->set_datagram_peer(target.address, target.port)) continue;
            auto local = probe->local_ipv4();
            // An unspecified address means the system chose no interface after all.
            if (!local || *local == "0.0.0.0") return std::nullopt;
            return local;
        }
        return std::nullopt;
    }
};

}  // namespace

std::shared_ptr<AddressProbe> make_system_address_probe() { return std::make_shared<SystemAddressProbe>(); }
