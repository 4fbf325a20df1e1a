/*
 * The phone commands do their work on the server's slot inside `phone_server.with` and answer with
 * the status that comes out of it, so the reply to a start or stop describes its own result.
 */
#include "ipc/phone_commands.hpp"

#include "base/try.hpp"
#include "phone/phone_routes.hpp"
#include "phone/phone_server.hpp"

Answer phone_get(AppShell&, Core& core) {
    return write_phone_status(core.phone_server.with([](const PhoneSlot& slot) { return phone_status_snapshot(slot); }));
}

Answer phone_start(AppShell& app, Core& core, SystemPlatform& system) {
    const auto probe = TRY(system.address_probe);
    // A failed port setting ends the command before the slot is touched; an absent one falls back
    // to the program's ports.
    const auto ports = TRY(system.phone_ports).value_or(program_phone_ports);
    return write_phone_status(core.phone_server.with([&](PhoneSlot& slot) {
        return start_phone_server(slot, make_phone_router(app), *probe, *system.random_source, ports);
    }));
}

Answer phone_stop(AppShell&, Core& core) {
    return write_phone_status(core.phone_server.with([](PhoneSlot& slot) { return stop_phone_server(slot); }));
}
