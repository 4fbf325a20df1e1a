#include "settings/config.hpp"

Config default_config() { return Config{}; }

// Plain value semantics: the copy owns its own texts and lists.
Config clone_config(const Config& config) { return config; }
