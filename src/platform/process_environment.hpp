// The running process's own environment, made once where the program is composed and
// handed to every part that reads it.
#pragma once
#include <memory>

#include "platform/environment.hpp"

std::shared_ptr<Environment> make_environment();
