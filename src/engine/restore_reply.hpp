// The one-shot answer to a restore request: the colour-apply thread answers once the screen
// is back as Windows had it, and the exit hook waits for that answer for a bounded time.
#pragma once
#include <chrono>
#include <memory>

#include "platform/clock.hpp"

namespace restore_reply_detail {
struct Slot;
}

// Travels inside the Restore message. Dropping it unanswered (a second Restore, a message
// dropped by an ended thread) closes the reply, so a waiter stops waiting at once.
class RestoreReplySender {
public:
    explicit RestoreReplySender(std::shared_ptr<restore_reply_detail::Slot> slot);
    RestoreReplySender(RestoreReplySender&& other) noexcept = default;
    RestoreReplySender& operator=(RestoreReplySender&& other) noexcept;
    ~RestoreReplySender();

    // The answer: everything is restored. A sender answers at most once.
    void send();

private:
    void finish(bool answered);

    std::shared_ptr<restore_reply_detail::Slot> slot_;
};

class RestoreReplyReceiver {
public:
    explicit RestoreReplyReceiver(std::shared_ptr<restore_reply_detail::Slot> slot);

    // True when the answer came; false when `bound` passed first on `clock`, or the sender
    // was dropped without answering.
    bool wait_for(Clock& clock, std::chrono::nanoseconds bound);

private:
    std::shared_ptr<restore_reply_detail::Slot> slot_;
};

struct RestoreReply {
    RestoreReplySender sender;
    RestoreReplyReceiver receiver;
};

RestoreReply make_restore_reply();
