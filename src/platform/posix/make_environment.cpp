/*
 * Gives each caller a new PosixEnvironment of its own to share onwards.
 */
#include "platform/posix/environment.hpp"
#include "platform/process_environment.hpp"

std::shared_ptr<Environment> make_environment() { return std::make_shared<PosixEnvironment>(); }
