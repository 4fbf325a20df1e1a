// The page host as the shell's page bridge.
#pragma once
#include <memory>
#include <string>

#include "shell/page_bridge.hpp"
#include "shell/page_host.hpp"

// Starts the page host with a fresh invoke key, on the port that `environment` may set, and
// announces its address on standard output as "<product name>: http://127.0.0.1:<port>/",
// for the user and for scripts.
PageBridgeStarter page_host_starter(std::string product_name, std::shared_ptr<Environment> environment);

// A started page host as the bridge; stopping the bridge stops the host.
std::unique_ptr<PageBridge> page_host_bridge(std::unique_ptr<PageHost> host);
