// The sending end of the colour-apply channel as the rest of the program uses it. One lock
// orders the messages of every thread; a send to a thread that has ended is dropped.
#pragma once
#include <optional>

#include "base/guarded.hpp"
#include "engine/color_channel.hpp"
#include "settings/dark_boost.hpp"
#include "settings/look.hpp"

class ColorSink {
public:
    explicit ColorSink(ColorSender sender);

    void send_look(const Look& look, const std::optional<BoostLook>& boost, bool smooth,
                   bool use_gamma);
    void send_zoom(float level, bool smooth);
    // The exit hook's request. False when the thread has ended: nobody will answer then.
    bool send_restore(RestoreReplySender reply);

private:
    bool send(ColorMsg message);

    Guarded<ColorSender> sender_;
};
