#include "platform/phone_ports.hpp"

std::expected<std::optional<PortRange>, std::string> make_phone_ports() { return std::nullopt; }
