// How a settings command ends: the settings-change sequence, answered with the copy it took.
#pragma once
#include <utility>

#include "base/try.hpp"
#include "engine/settings_change.hpp"
#include "ipc/answer.hpp"

// A change that refuses leaves everything as it was, and its sentence is the answer.
template <class Change> Answer change_and_reply(CoreShared& shared, Change&& change) {
    const Config copy = TRY(change_settings(shared, std::forward<Change>(change)));
    return reply_config(copy);
}
