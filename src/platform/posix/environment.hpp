// The Linux process's own environment, for the program's run on the simulated platform.
#pragma once
#include "platform/environment.hpp"

class PosixEnvironment : public Environment {
public:
    std::optional<std::string> env(const std::string& name) override;
    std::optional<std::string> temp_dir() override;
    std::expected<std::string, uint32_t> own_exe_path() override;
};
