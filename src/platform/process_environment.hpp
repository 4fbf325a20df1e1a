// The running process's own environment, for code that reads it without the Platform
// bundle that start-up holds.
#pragma once
#include <memory>

#include "platform/environment.hpp"

std::shared_ptr<Environment> make_environment();
