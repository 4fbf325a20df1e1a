// The events that keep the front end in step: "active" and "config-changed".
#pragma once
#include <string_view>

#include "engine/active.hpp"
#include "settings/config.hpp"

struct CoreShared;

// Whatever delivers events to every page; the shell in the program, a recorder in tests.
class FrontEndEvents {
public:
    virtual ~FrontEndEvents() = default;
    // Failures to deliver are dropped: nobody waits on an event.
    virtual void emit(std::string_view event, std::string_view payload_json) = 0;
};

// The compact JSON of `active`: look, source, foreground, boost, zoom, exclusive.
void emit_active(FrontEndEvents& events, const Active& active);
// The whole settings record as settings JSON.
void emit_config_changed(FrontEndEvents& events, const Config& config);
// What is on screen told again, changed or not, when the engine has put anything there yet.
void emit_last_active(FrontEndEvents& events, CoreShared& shared);
