// An environment that holds what a test gives it, and nothing else.
#pragma once
#include <map>

#include "platform/environment.hpp"

class FixedEnvironment : public Environment {
public:
    // Without an exe path the system cannot tell where the program lies.
    FixedEnvironment(std::map<std::string, std::string> variables, std::optional<std::string> temp_dir,
                     std::optional<std::string> exe_path = std::nullopt)
        : variables_(std::move(variables)), temp_dir_(std::move(temp_dir)), exe_path_(std::move(exe_path)) {}

    std::optional<std::string> env(const std::string& name) override;
    std::optional<std::string> temp_dir() override { return temp_dir_; }
    std::expected<std::string, uint32_t> own_exe_path() override;

private:
    std::map<std::string, std::string> variables_;
    std::optional<std::string> temp_dir_;
    std::optional<std::string> exe_path_;
};
