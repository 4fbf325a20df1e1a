#include "platform/process_environment.hpp"
#include "platform/win32/environment.hpp"

std::shared_ptr<Environment> make_environment() { return std::make_shared<Win32Environment>(); }
