// Windows' raw input, through a message-only window of the listening thread.
#pragma once
#include "platform/raw_input.hpp"

class Win32RawInput : public RawInput {
public:
    std::expected<void, RawInputFailure> listen(const std::function<void()>& listening,
                                                const std::function<void(const RawInputRecord&)>& record) override;
};
