// The one way the settings change: under the settings lock change and copy, then save the
// copy and re-evaluate the screen outside it.
#pragma once
#include <expected>
#include <optional>
#include <string>
#include <type_traits>

#include "base/try.hpp"
#include "engine/core_shared.hpp"
#include "engine/effective_look.hpp"

// `change` edits the settings and answers nothing, or answers an
// std::expected<void, std::string> whose error leaves the settings, the file and the
// screen untouched. The answer is the copy taken after the change.
template <class Change>
std::expected<Config, std::string> change_settings(CoreShared& shared, Change&& change) {
    using Outcome = std::expected<void, std::string>;
    std::optional<Config> copy;
    uint64_t generation = 0;
    TRY(shared.config.with([&](SettingsRecord& record) -> Outcome {
        // The change works on a copy, so that a refusal halfway leaves no trace.
        Config next = record.config();
        if constexpr (std::is_void_v<std::invoke_result_t<Change&, Config&>>) {
            change(next);
        } else if (Outcome refused = change(next); !refused) {
            return refused;
        }
        generation = record.replace(next);
        copy = std::move(next);
        return {};
    }));
    if (shared.settings_file) shared.settings_file->save_config(*copy, generation);
    apply_effective_look(shared);
    return std::move(*copy);
}
