// The engine on the real Windows platform. Whatever the machine lacks (under Wine: the
// magnifier library, the NVIDIA driver, gamma ramps it lets the program read), the thread
// comes up, says why in its status in its own sentences, goes on showing looks with what
// it has, and answers a restore.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/color_thread.hpp"
#include "platform/process_environment.hpp"

namespace {
bool matches(const std::optional<std::string>& text, const char* pattern) {
    return text && std::regex_match(*text, std::regex(pattern));
}

void handle(ColorThread& thread, ColorMsg message) {
    std::vector<ColorMsg> batch;
    batch.push_back(std::move(message));
    thread.handle(std::move(batch));
}
}  // namespace

TEST(EngineOnWindows, ComesUpWithWhatTheMachineHasAndSaysWhatItLacks) {
    auto platform = make_platform(make_environment());
    ASSERT_TRUE(platform) << platform.error();
    auto status = std::make_shared<SharedEngineStatus>();
    ColorThread thread(*platform, status);
    thread.start();

    const EngineStatus started = status->copy();
    if (!started.filter_ok) {
        EXPECT_TRUE(matches(started.filter_error, R"(Windows' color filter didn't start \(error -?\d+\)\.)"))
            << started.filter_error.value_or("none");
    }
    if (started.nvidia.empty()) {
        EXPECT_TRUE(matches(started.nvidia_error,
                            R"(No NVIDIA driver found \(nvapi64\.dll\)\.)"
                            R"(|nvapi64\.dll has no nvapi_QueryInterface\.)"
                            R"(|NVIDIA driver is missing function 0x[0-9A-F]{8}\.)"
                            R"(|NVIDIA driver didn't start \(nvapi status -?\d+\)\.)"
                            R"(|No NVIDIA-driven display supports Digital Vibrance\.)"))
            << started.nvidia_error.value_or("none");
    }

    // A look that needs the filter, the ramps and the driver: what Windows refuses becomes
    // a sentence, and the rest goes on.
    handle(thread, color_msg::Apply{Look{.saturation = 110, .vibrance = 60, .gamma = 110}, std::nullopt, false, false});
    handle(thread, color_msg::Zoom{1.5f, false});
    thread.tick();
    const EngineStatus shown = status->copy();
    if (shown.filter_ok && shown.filter_error) {
        EXPECT_TRUE(matches(shown.filter_error, R"(Windows refused the color filter \(error -?\d+\)\.)"));
    }
    if (shown.zoom_error) {
        EXPECT_TRUE(matches(shown.zoom_error, R"(Windows refused the zoom \(error -?\d+\)\.)"));
    }
    if (shown.tone_error) {
        EXPECT_TRUE(matches(shown.tone_error,
                            R"(Windows refused the tone curve on .+\.)"
                            R"(|Windows limits how far the tone curve can go, so \d+% of it is on screen\.)"))
            << *shown.tone_error;
    } else {
        EXPECT_EQ(shown.tone_amount, 1.0f);
    }

    auto reply = make_restore_reply();
    std::vector<ColorMsg> restore;
    restore.push_back(color_msg::Restore{std::move(reply.sender)});
    EXPECT_TRUE(thread.handle(std::move(restore)));
    EXPECT_TRUE(reply.receiver.wait_for(*platform->clock, std::chrono::seconds(2)));
    EXPECT_FALSE(status->copy().filter_ok);
}
#endif
