// The application's fixed description, handed to the shell once before it builds the
// application: its names, its version, its main window and its icon.
#pragma once
#include <expected>
#include <string>

#include "shell/app_context.hpp"

AppContext generate_app_context();

// generate_app_context on a thread of its own with an 8 MiB stack, waited for. The
// sentence says why that thread could not be started.
std::expected<AppContext, std::string> build_app_context();
