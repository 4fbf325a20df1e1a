#include "shell/single_instance.hpp"

std::expected<SingleInstance::Claim, std::string> SingleInstance::claim(const InstanceKey& key,
                                                                       const StartRequest& this_start) {
    std::unique_ptr<SingleInstance> instance(new SingleInstance);
    auto claimed = claim_single_instance(key, this_start,
                                         [raw = instance.get()](StartRequest later) { return raw->arrived(std::move(later)); });
    if (!claimed) return std::unexpected(claimed.error());
    if (std::holds_alternative<HandedOver>(*claimed)) return Claim(HandedOver{});
    instance->lock_ = std::move(std::get<std::unique_ptr<InstanceLock>>(*claimed));
    return Claim(std::move(instance));
}

void SingleInstance::hand_to(LaterStartHandler take) {
    std::vector<StartRequest> waiting;
    {
        const std::lock_guard lock(mutex_);
        take_ = std::move(take);
        waiting.swap(waiting_);
    }
    for (auto& request : waiting) take_(std::move(request));
}

bool SingleInstance::arrived(StartRequest request) {
    const std::lock_guard lock(mutex_);
    if (!take_) {
        // The program is still being built: its window comes forward once it runs.
        waiting_.push_back(std::move(request));
        return true;
    }
    return take_(std::move(request));
}
