// The colour-apply thread's channel: unbounded, any number of threads sending through one
// sending end, one receiver. Sends never wait.
#pragma once
#include <expected>
#include <memory>
#include <optional>

#include "engine/color_msg.hpp"
#include "platform/clock.hpp"

namespace color_channel_detail {
struct Queue;
}

// Safe to call from several threads at once; messages of one thread arrive in send order.
class ColorSender {
public:
    explicit ColorSender(std::shared_ptr<color_channel_detail::Queue> queue);
    ColorSender(ColorSender&&) noexcept = default;
    ColorSender& operator=(ColorSender&&) = delete;
    ~ColorSender();  // the channel closes: the receiver gets what is queued, then the end

    // False when the receiver is gone; the message is dropped then.
    bool send(ColorMsg message);

private:
    std::shared_ptr<color_channel_detail::Queue> queue_;
};

enum class ReceiveStop {
    timed_out,
    closed,  // the sender is gone and nothing is queued
};

class ColorReceiver {
public:
    explicit ColorReceiver(std::shared_ptr<color_channel_detail::Queue> queue);
    ColorReceiver(ColorReceiver&&) noexcept = default;
    ColorReceiver& operator=(ColorReceiver&&) = delete;
    ~ColorReceiver();  // what is still queued is dropped, and later sends fail

    // Waits without limit; none once the channel is closed.
    std::optional<ColorMsg> receive();
    // Waits until `deadline` on `clock`.
    std::expected<ColorMsg, ReceiveStop> receive_until(Clock& clock, Clock::TimePoint deadline);
    // What is queued already, without waiting.
    std::optional<ColorMsg> try_receive();

private:
    std::shared_ptr<color_channel_detail::Queue> queue_;
};

struct ColorChannel {
    ColorSender sender;
    ColorReceiver receiver;
};

ColorChannel make_color_channel();
