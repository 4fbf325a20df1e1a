// An environment that holds what a test gives it, and nothing else.
#pragma once
#include <map>

#include "platform/environment.hpp"

class FixedEnvironment : public Environment {
public:
    FixedEnvironment(std::map<std::string, std::string> variables, std::optional<std::string> temp_dir)
        : variables_(std::move(variables)), temp_dir_(std::move(temp_dir)) {}

    std::optional<std::string> env(const std::string& name) override;
    std::optional<std::string> temp_dir() override { return temp_dir_; }

private:
    std::map<std::string, std::string> variables_;
    std::optional<std::string> temp_dir_;
};
