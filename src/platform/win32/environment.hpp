// The Windows process's environment and temporary folder.
#pragma once
#include "platform/environment.hpp"

class Win32Environment : public Environment {
public:
    std::optional<std::string> env(const std::string& name) override;
    // GetTempPath2W where Windows has it (newer Windows), else GetTempPathW.
    std::optional<std::string> temp_dir() override;
    std::expected<std::string, uint32_t> own_exe_path() override;
};
