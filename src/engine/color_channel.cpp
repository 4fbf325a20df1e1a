/*
 * Hands messages from the sending end to the receiving end through a deque behind one mutex. Both
 * ends share the queue, and each marks its own going there: a gone sender ends the receiver's
 * waits once the deque is empty, a gone receiver makes sends fail.
 */
#include "engine/color_channel.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace color_channel_detail {
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<ColorMsg> messages;
    bool sender_gone = false;
    bool receiver_gone = false;

    // True for a closed, empty queue as well: the waiter then wakes, and pop() giving nothing
    // means the end.
    bool ready() const { return !messages.empty() || sender_gone; }

    // With the lock held.
    std::optional<ColorMsg> pop() {
        if (messages.empty()) return std::nullopt;
        ColorMsg front = std::move(messages.front());
        messages.pop_front();
        return front;
    }
};
}  // namespace color_channel_detail

using color_channel_detail::Queue;

ColorSender::ColorSender(std::shared_ptr<Queue> queue) : queue_(std::move(queue)) {}

ColorSender::~ColorSender() {
    // An end that was moved from holds no queue, and its destruction must not close the channel
    // its successor uses.
    if (!queue_) return;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->sender_gone = true;
    }
    queue_->changed.notify_all();
}

bool ColorSender::send(ColorMsg message) {
    {
        std::lock_guard lock(queue_->mutex);
        // Tested under the lock the receiver's destructor takes, so no message can enter the deque
        // after it was emptied.
        if (queue_->receiver_gone) return false;
        queue_->messages.push_back(std::move(message));
    }
    queue_->changed.notify_one();
    return true;
}

ColorReceiver::ColorReceiver(std::shared_ptr<Queue> queue) : queue_(std::move(queue)) {}

ColorReceiver::~ColorReceiver() {
    if (!queue_) return;
    std::deque<ColorMsg> dropped;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->receiver_gone = true;
        dropped.swap(queue_->messages);
    }
    // Dropped outside the lock: a Restore's reply wakes its waiter as it goes.
}

std::optional<ColorMsg> ColorReceiver::receive() {
    std::unique_lock lock(queue_->mutex);
    queue_->changed.wait(lock, [&] { return queue_->ready(); });
    return queue_->pop();
}

std::expected<ColorMsg, ReceiveStop> ColorReceiver::receive_until(Clock& clock,
                                                                   Clock::TimePoint deadline) {
    std::unique_lock lock(queue_->mutex);
    if (!clock.wait_until(queue_->changed, lock, deadline, [&] { return queue_->ready(); }))
        return std::unexpected(ReceiveStop::timed_out);
    // Queued messages come before the end: with two queued and the sender gone, two calls return
    // them and the third gives closed.
    if (auto message = queue_->pop()) return std::move(*message);
    return std::unexpected(ReceiveStop::closed);
}

std::optional<ColorMsg> ColorReceiver::try_receive() {
    std::lock_guard lock(queue_->mutex);
    return queue_->pop();
}

ColorChannel make_color_channel() {
    auto queue = std::make_shared<Queue>();
    return {ColorSender(queue), ColorReceiver(queue)};
}
