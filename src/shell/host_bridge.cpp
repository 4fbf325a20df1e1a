#include "shell/host_bridge.hpp"

#include <iostream>

#include "base/try.hpp"

namespace {
class HostBridge : public PageBridge {
public:
    explicit HostBridge(std::unique_ptr<PageHost> host) : host_(std::move(host)) {}
    std::string page_address(std::string_view label) const override { return host_->page_address(label); }
    void emit(std::string_view event, std::string_view payload_json) override { host_->emit(event, payload_json); }
    void stop() override { host_->stop(); }

private:
    std::unique_ptr<PageHost> host_;
};
}  // namespace

std::unique_ptr<PageBridge> page_host_bridge(std::unique_ptr<PageHost> host) {
    return std::make_unique<HostBridge>(std::move(host));
}

PageBridgeStarter page_host_starter(std::string product_name, std::shared_ptr<Environment> environment) {
    return [product_name = std::move(product_name), environment = std::move(environment)](BridgeHandlers handlers)
               -> std::expected<std::unique_ptr<PageBridge>, std::string> {
        auto host = TRY(PageHost::start(
            make_invoke_key(), PageHostHandlers{std::move(handlers.invoke), std::move(handlers.window_action)},
            *environment));
        std::cout << product_name << ": " << host->address() << std::endl;
        return page_host_bridge(std::move(host));
    };
}
