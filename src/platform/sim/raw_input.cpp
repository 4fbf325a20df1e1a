/*
 * Hands queued raw input records to the caller on the caller's own thread. It either refuses at
 * once or marks itself listening, calls listening once, then waits for one record at a time until
 * the loop ends.
 */
#include "platform/sim/raw_input.hpp"

std::expected<void, RawInputFailure> SimRawInput::listen(
    const std::function<void()>& listening, const std::function<void(const RawInputRecord&)>& record) {
    const auto refusal = desktop_->with([](LiveDesktopState& d) -> std::optional<RawInputFailure> {
        if (d.raw_input.window_fails) return RawInputWindowFailed{};
        if (d.raw_input.register_error) return RawInputRegisterFailed{*d.raw_input.register_error};
        d.raw_input.listening = true;
        ++d.raw_input.listens;
        return std::nullopt;
    });
    if (refusal) return std::unexpected(*refusal);
    listening();

    for (;;) {
        // Each record is handed over outside the desktop's lock, as Windows' window
        // procedure runs outside anything the test holds.
        const auto next = desktop_->when(
            [](const LiveDesktopState& d) { return !d.raw_input.pending.empty() || d.raw_input.loop_ends; },
            [](LiveDesktopState& d) -> std::optional<RawInputRecord> {
                // The wait is over because of a record or loop_ends, so an empty queue here means
                // the end. Records still queued when loop_ends is set are therefore handed over
                // first.
                if (d.raw_input.pending.empty()) {
                    d.raw_input.listening = false;
                    return std::nullopt;
                }
                RawInputRecord front = d.raw_input.pending.front();
                d.raw_input.pending.pop_front();
                return front;
            });
        if (!next) return {};
        record(*next);
    }
}
