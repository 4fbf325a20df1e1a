#include "engine/color_thread.hpp"

namespace {
bool is_restore(const ColorMsg& message) { return std::holds_alternative<color_msg::Restore>(message); }

// Waits for the next message as Windows' state needs: briefly while something animates,
// otherwise without limit. False when the channel is closed. A timed-out wait leaves the
// batch empty: the tick comes all the same.
bool wait_for_messages(ColorThread& thread, ColorReceiver& receiver, Clock& clock,
                       std::vector<ColorMsg>& batch) {
    if (thread.animating()) {
        auto message = receiver.receive_until(clock, clock.now() + animation_wait);
        if (message) batch.push_back(std::move(*message));
        return message || message.error() != ReceiveStop::closed;
    }
    auto message = receiver.receive();
    if (!message) return false;
    thread.end_idle();
    batch.push_back(std::move(*message));
    return true;
}

// Everything queued behind it, so a burst of messages costs one tick and only the newest
// state is shown. Nothing after a Restore belongs to the batch.
void drain(ColorReceiver& receiver, std::vector<ColorMsg>& batch) {
    while (batch.empty() || !is_restore(batch.back())) {
        auto message = receiver.try_receive();
        if (!message) return;
        batch.push_back(std::move(*message));
    }
}
}  // namespace

void run_color_thread(const Platform& platform, ColorReceiver& receiver,
                      std::shared_ptr<SharedEngineStatus> status) {
    ColorThread thread(platform, std::move(status));
    thread.start();
    for (;;) {
        std::vector<ColorMsg> batch;
        if (!wait_for_messages(thread, receiver, *platform.clock, batch)) return;
        drain(receiver, batch);
        if (thread.handle(std::move(batch))) {
            // Restored and answered: whatever came later is dropped, and a second Restore's
            // waiter sees its reply closed unanswered.
            while (receiver.try_receive()) {
            }
            return;
        }
        thread.tick();
    }
}

void color_thread_main(Platform platform, ColorReceiver receiver,
                       std::shared_ptr<SharedEngineStatus> status) {
    run_color_thread(platform, receiver, std::move(status));
}
