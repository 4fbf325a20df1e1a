// A page bridge without HTTP: the test calls the shell's handlers as the page host would,
// and reads what the shell sent to the pages.
#pragma once
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "shell/page_bridge.hpp"

struct FakePages {
    std::mutex mutex;
    BridgeHandlers handlers;
    std::vector<std::pair<std::string, std::string>> emitted;  // event, payload
    bool stopped = false;

    // A command as a page sends it, waited for until it is answered.
    std::expected<nlohmann::ordered_json, std::string> call(const std::string& command, nlohmann::json args = nlohmann::json::object()) {
        auto answer = send(command, std::move(args));
        if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            return std::unexpected("no answer in time");
        return answer.get();
    }
    // A command sent without waiting for its answer.
    std::future<std::expected<nlohmann::ordered_json, std::string>> send(const std::string& command, nlohmann::json args) {
        auto promise = std::make_shared<std::promise<std::expected<nlohmann::ordered_json, std::string>>>();
        auto answer = promise->get_future();
        handlers.invoke(command, std::move(args), "main",
                        [promise](std::expected<nlohmann::ordered_json, std::string> result) { promise->set_value(std::move(result)); });
        return answer;
    }
    std::vector<std::pair<std::string, std::string>> events() {
        const std::lock_guard lock(mutex);
        return emitted;
    }
};

class FakePageBridge : public PageBridge {
public:
    explicit FakePageBridge(std::shared_ptr<FakePages> pages) : pages_(std::move(pages)) {}
    std::string page_address(std::string_view label) const override {
        return "http://127.0.0.1:9/?label=" + std::string(label);
    }
    void emit(std::string_view event, std::string_view payload_json) override {
        const std::lock_guard lock(pages_->mutex);
        pages_->emitted.emplace_back(event, payload_json);
    }
    void stop() override {
        const std::lock_guard lock(pages_->mutex);
        pages_->stopped = true;
    }

private:
    std::shared_ptr<FakePages> pages_;
};

inline PageBridgeStarter fake_page_bridge(std::shared_ptr<FakePages> pages) {
    return [pages](BridgeHandlers handlers) -> std::expected<std::unique_ptr<PageBridge>, std::string> {
        pages->handlers = std::move(handlers);
        return std::make_unique<FakePageBridge>(pages);
    };
}
