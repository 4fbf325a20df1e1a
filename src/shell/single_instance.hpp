// The claim to be the one running instance, made first thing in a start: a later start
// hands over before it has built anything, so it touches nothing the running one uses.
#pragma once
#include <expected>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/guarded.hpp"
#include "platform/single_instance.hpp"

class SingleInstance {
public:
    using Claim = std::variant<std::unique_ptr<SingleInstance>, HandedOver>;

    // This start runs (the claim) or has handed `this_start` to the running instance; the
    // sentence says why it could do neither.
    static std::expected<Claim, std::string> claim(const InstanceKey& key, const StartRequest& this_start);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Later starts' requests go to `take` from now on, those that came meanwhile first.
    // `take` answers false once the program is ending; that later start then waits for
    // this one to end and runs itself.
    void hand_to(LaterStartHandler take);

private:
    SingleInstance() = default;
    bool arrived(StartRequest request);

    struct Handoff {
        LaterStartHandler take;
        std::vector<StartRequest> waiting;  // came before there was a handler
    };
    Guarded<Handoff> handoff_;
    std::unique_ptr<InstanceLock> lock_;  // last: its thread calls arrived()
};
