// The machine as the system services' commands see it: the registry (read and written), the
// elevated runner, the disk with Windows paths, the probe of the local address and the phone
// remote's ports, the process's
// environment (which knows the program's own exe) and the random source for secrets.
//
// make_system_platform is called once, where the program is composed; tests hand in a
// bundle of their own, from the simulated machine.
#pragma once
#include <expected>
#include <memory>
#include <string>

#include "platform/address_probe.hpp"
#include "platform/elevated_runner.hpp"
#include "platform/environment.hpp"
#include "platform/phone_ports.hpp"
#include "platform/random_source.hpp"
#include "platform/registry.hpp"
#include "platform/registry_writer.hpp"
#include "platform/windows_disk.hpp"

struct SystemPlatform {
    std::shared_ptr<Registry> registry;
    std::shared_ptr<RegistryWriter> registry_writer;
    std::shared_ptr<ElevatedRunner> elevated_runner;
    // A simulated world whose drives or network are wrong still starts: the command that
    // needs the part answers with the sentence.
    std::expected<std::shared_ptr<WindowsDisk>, std::string> windows_disk;
    std::expected<std::shared_ptr<AddressProbe>, std::string> address_probe;
    std::expected<std::optional<PortRange>, std::string> phone_ports;  // none: the phone's own
    std::shared_ptr<Environment> environment;
    std::shared_ptr<RandomSource> random_source;
};

// Every part of this machine, over the process's `environment`. Only the simulated
// machine's registry can fail to be made: a world file that says something wrong of it,
// with the sentence that says why.
std::expected<SystemPlatform, std::string> make_system_platform(std::shared_ptr<Environment> environment);
