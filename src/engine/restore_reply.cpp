/*
 * Passes a single yes-or-no answer from one thread to another through a shared Slot. The sender
 * closes the slot once, answered by send() or unanswered when it is destroyed or assigned over,
 * and the receiver waits until the slot is closed or the deadline passes.
 */
#include "engine/restore_reply.hpp"

#include <condition_variable>
#include <mutex>

namespace restore_reply_detail {
struct Slot {
    std::mutex mutex;
    std::condition_variable changed;
    bool answered = false;
    bool closed = false;
};
}  // namespace restore_reply_detail

using restore_reply_detail::Slot;

RestoreReplySender::RestoreReplySender(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}

RestoreReplySender& RestoreReplySender::operator=(RestoreReplySender&& other) noexcept {
    if (this != &other) {
        finish(false);
        slot_ = std::move(other.slot_);
    }
    return *this;
}

RestoreReplySender::~RestoreReplySender() { finish(false); }

void RestoreReplySender::send() { finish(true); }

void RestoreReplySender::finish(bool answered) {
    // The slot is gone after a move or an earlier finish, so the destructor that runs after send()
    // can't turn the answer back to false.
    if (!slot_) return;
    {
        std::lock_guard lock(slot_->mutex);
        slot_->answered = answered;
        slot_->closed = true;
    }
    slot_->changed.notify_all();
    slot_.reset();
}

RestoreReplyReceiver::RestoreReplyReceiver(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}

bool RestoreReplyReceiver::wait_for(Clock& clock, std::chrono::nanoseconds bound) {
    const Clock::TimePoint deadline = clock.now() + bound;
    std::unique_lock lock(slot_->mutex);
    // Waiting on closed, not answered, lets a dropped sender end the wait early.
    clock.wait_until(slot_->changed, lock, deadline, [&] { return slot_->closed; });
    return slot_->answered;
}

RestoreReply make_restore_reply() {
    auto slot = std::make_shared<Slot>();
    return {RestoreReplySender(slot), RestoreReplyReceiver(slot)};
}
