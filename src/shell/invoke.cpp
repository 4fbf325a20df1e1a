#include "shell/invoke.hpp"

#include <utility>

InvokeResponder::InvokeResponder(std::string command, BridgeReply reply)
    : command_(std::move(command)), reply_(std::move(reply)) {}

InvokeResponder::InvokeResponder(InvokeResponder&& other) noexcept
    : command_(std::move(other.command_)), reply_(std::exchange(other.reply_, nullptr)) {}

InvokeResponder& InvokeResponder::operator=(InvokeResponder&& other) noexcept {
    if (this != &other) {
        give_up();
        command_ = std::move(other.command_);
        reply_ = std::exchange(other.reply_, nullptr);
    }
    return *this;
}

InvokeResponder::~InvokeResponder() { give_up(); }

void InvokeResponder::give_up() {
    if (pending()) answer(std::unexpected("Command " + command_ + " was not answered"));
}

void InvokeResponder::resolve(nlohmann::ordered_json value) && { answer(std::move(value)); }

void InvokeResponder::reject(std::string sentence) && { answer(std::unexpected(std::move(sentence))); }

void InvokeResponder::answer(std::expected<nlohmann::ordered_json, std::string> result) {
    auto reply = std::exchange(reply_, nullptr);
    if (reply) reply(std::move(result));
}

std::string command_not_found_sentence(std::string_view command) {
    return "Command " + std::string(command) + " not found";
}
