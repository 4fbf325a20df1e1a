#include "platform/address_probe.hpp"

std::expected<std::shared_ptr<AddressProbe>, std::string> make_address_probe() { return make_system_address_probe(); }
