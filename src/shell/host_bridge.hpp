// The page host as the shell's page bridge.
#pragma once
#include <string>

#include "shell/page_bridge.hpp"

// Starts the page host with a fresh invoke key and announces its address on standard
// output as "<product name>: http://127.0.0.1:<port>/", for the user and for scripts.
PageBridgeStarter page_host_starter(std::string product_name);
