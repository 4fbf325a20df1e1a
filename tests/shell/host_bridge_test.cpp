// The real page host behind the shell's page bridge.
#include "shell/host_bridge.hpp"

#include <gtest/gtest.h>

#include "platform/sim/fixed_environment.hpp"

TEST(HostBridge, StartsThePageHostAndAnnouncesItsAddress) {
    const auto start = page_host_starter("Test App", std::make_shared<FixedEnvironment>(
                                                         std::map<std::string, std::string>{}, std::nullopt));
    testing::internal::CaptureStdout();
    auto bridge = start(BridgeHandlers{
        .invoke = [](std::string, nlohmann::json, std::string, BridgeReply reply) { reply(nlohmann::json(nullptr)); },
        .window_action = [](std::string, std::string) -> std::expected<void, std::string> { return {}; },
    });
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(bridge) << bridge.error();

    const std::string prefix = "Test App: http://127.0.0.1:";
    ASSERT_EQ(printed.rfind(prefix, 0), 0u) << printed;
    ASSERT_EQ(printed.back(), '\n');
    const std::string address = printed.substr(std::string("Test App: ").size(), printed.size() - 11);
    EXPECT_EQ(address.back(), '/');
    EXPECT_EQ((*bridge)->page_address("main").rfind(address, 0), 0u) << (*bridge)->page_address("main");
    (*bridge)->stop();
}
