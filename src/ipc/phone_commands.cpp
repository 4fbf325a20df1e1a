#include "ipc/phone_commands.hpp"

#include "ipc/machine_parts.hpp"
#include "phone/phone_server.hpp"

namespace {

// The phone's requests, answered in the program's name. The router outlives any one command:
// it holds the application, which lives until the process ends.
PhoneRouter phone_router(AppShell& app) {
    return std::make_shared<const std::function<HttpResponse(const PhoneRequest&)>>(
        [&app](const PhoneRequest&) -> HttpResponse {
            if (!app.state().try_get<Core>()) return json_error_response(500, "starting");
            return json_error_response(404, "not found");
        });
}

}  // namespace

Answer phone_get(AppShell&, Core& core) {
    return write_phone_status(core.phone_server.with([](const PhoneSlot& slot) { return phone_status_snapshot(slot); }));
}

Answer phone_start(AppShell& app, Core& core) {
    const auto probe = command_address_probe(app.state());
    if (!probe) return std::unexpected(probe.error());
    const auto random = make_random_source();
    return write_phone_status(core.phone_server.with(
        [&](PhoneSlot& slot) { return start_phone_server(slot, phone_router(app), **probe, *random); }));
}

Answer phone_stop(AppShell&, Core& core) {
    return write_phone_status(core.phone_server.with([](PhoneSlot& slot) { return stop_phone_server(slot); }));
}
