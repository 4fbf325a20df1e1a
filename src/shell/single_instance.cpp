#include "shell/single_instance.hpp"

#include <utility>

#include "base/try.hpp"

std::expected<SingleInstance::Claim, std::string> SingleInstance::claim(const InstanceKey& key,
                                                                       const StartRequest& this_start) {
    std::unique_ptr<SingleInstance> instance(new SingleInstance);
    InstanceClaim claimed = TRY(claim_single_instance(
        key, this_start, [raw = instance.get()](StartRequest later) { return raw->arrived(std::move(later)); }));
    if (std::holds_alternative<HandedOver>(claimed)) return Claim(HandedOver{});
    if (std::holds_alternative<NotTaken>(claimed))
        return std::unexpected("The running instance neither took this start nor ended.");
    instance->lock_ = std::move(std::get<std::unique_ptr<InstanceLock>>(claimed));
    return Claim(std::move(instance));
}

void SingleInstance::hand_to(LaterStartHandler take) {
    auto [handler, waiting] = handoff_.with([&](Handoff& h) {
        h.take = std::move(take);
        return std::pair(h.take, std::exchange(h.waiting, {}));
    });
    for (auto& request : waiting) handler(std::move(request));
}

bool SingleInstance::arrived(StartRequest request) {
    return handoff_.with([&](Handoff& h) {
        if (!h.take) {
            // The program is still being built: its window comes forward once it runs.
            h.waiting.push_back(std::move(request));
            return true;
        }
        return h.take(std::move(request));
    });
}
