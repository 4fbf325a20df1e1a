#include "ipc/phone_commands.hpp"

#include "ipc/machine_parts.hpp"
#include "phone/phone_routes.hpp"
#include "phone/phone_server.hpp"

Answer phone_get(AppShell&, Core& core) {
    return write_phone_status(core.phone_server.with([](const PhoneSlot& slot) { return phone_status_snapshot(slot); }));
}

Answer phone_start(AppShell& app, Core& core) {
    const auto probe = command_address_probe(app.state());
    if (!probe) return std::unexpected(probe.error());
    const auto random = make_random_source();
    return write_phone_status(core.phone_server.with(
        [&](PhoneSlot& slot) { return start_phone_server(slot, make_phone_router(app), **probe, *random); }));
}

Answer phone_stop(AppShell&, Core& core) {
    return write_phone_status(core.phone_server.with([](PhoneSlot& slot) { return stop_phone_server(slot); }));
}
