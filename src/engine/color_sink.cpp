/*
 * Wraps each request in its message type and sends it through the one guarded sender; looks and
 * zooms ignore a failed send, while a restore passes the result on.
 */
#include "engine/color_sink.hpp"

ColorSink::ColorSink(ColorSender sender) : sender_(std::move(sender)) {}

void ColorSink::send_look(const Look& look, const std::optional<BoostLook>& boost, bool smooth,
                          bool use_gamma) {
    send(color_msg::Apply{look, boost, smooth, use_gamma});
}

void ColorSink::send_zoom(float level, bool smooth) { send(color_msg::Zoom{level, smooth}); }

bool ColorSink::send_restore(RestoreReplySender reply) {
    return send(color_msg::Restore{std::move(reply)});
}

bool ColorSink::send(ColorMsg message) {
    return sender_.with([&](ColorSender& sender) { return sender.send(std::move(message)); });
}
