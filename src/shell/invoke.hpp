// One command of a page, as the program's invoke handler gets it.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "shell/page_bridge.hpp"

// Answers a command exactly once: the answering calls consume it, so a second answer
// cannot be written. One dropped without an answer answers for itself, so that no page
// waits for ever.
class InvokeResponder {
public:
    InvokeResponder(std::string command, BridgeReply reply);
    InvokeResponder(InvokeResponder&& other) noexcept;
    InvokeResponder& operator=(InvokeResponder&& other) noexcept;
    InvokeResponder(const InvokeResponder&) = delete;
    InvokeResponder& operator=(const InvokeResponder&) = delete;
    ~InvokeResponder();

    void resolve(nlohmann::ordered_json value) &&;
    void reject(std::string sentence) &&;
    // False once answered, or moved from.
    bool pending() const { return static_cast<bool>(reply_); }

private:
    void answer(std::expected<nlohmann::ordered_json, std::string> result);
    void give_up();

    std::string command_;
    BridgeReply reply_;
};

struct InvokeRequest {
    std::string command;
    nlohmann::json args;  // the page's argument object
    std::string label;    // the window the page is in
    InvokeResponder responder;
};

// The answer to a command that nobody knows.
std::string command_not_found_sentence(std::string_view command);
