// What the shell needs of the web side: something that serves the pages, passes their
// commands and window actions in, and carries events out to every page. The page host is
// the real one; tests put their own in its place.
#pragma once
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Answers one command: the success value, or the error sentence. Once, from any thread.
using BridgeReply = std::function<void(std::expected<nlohmann::ordered_json, std::string>)>;

struct BridgeHandlers {
    // A page's command with its argument object and the label of the page's window.
    std::function<void(std::string command, nlohmann::json args, std::string label, BridgeReply reply)> invoke;
    // One of the page's window actions (shell/window_actions.hpp); its grant is checked
    // before.
    std::function<std::expected<void, std::string>(std::string label, std::string action)> window_action;
};

class PageBridge {
public:
    virtual ~PageBridge() = default;
    // What a window labelled `label` opens.
    virtual std::string page_address(std::string_view label) const = 0;
    // To every page; from any thread.
    virtual void emit(std::string_view event, std::string_view payload_json) = 0;
    // No command or action comes in after this returns.
    virtual void stop() = 0;
};

using PageBridgeStarter = std::function<std::expected<std::unique_ptr<PageBridge>, std::string>(BridgeHandlers)>;
