/*
 * Lookups of machine parts follow one pattern: take what the state store holds, otherwise make the
 * part, register it and read it back from the store. The registry writer and the elevated runner
 * are built over the registry, so asking for either may register the registry first. The windows
 * and the process list are never made here, only required.
 */
#include "ipc/machine_parts.hpp"

#include "platform/process_environment.hpp"

namespace {

// The part registered in the state store, else the machine's own, made and registered now.
template <class Part, class Make>
std::expected<std::shared_ptr<Part>, std::string> registered_or_made(StateStore& state, Make make) {
    if (auto registered = state.try_get<Part>()) return registered;
    auto made = make();
    // A failure registers nothing, so the next call tries to make the part again.
    if (!made) return std::unexpected(made.error());
    // Another thread may have registered one meanwhile; the first one stays.
    state.manage(std::move(*made));
    // Reading the store again, instead of returning the part just made, gives every caller the one
    // that stayed when two threads raced.
    return state.try_get<Part>();
}

}  // namespace

std::expected<std::shared_ptr<Registry>, std::string> command_registry(StateStore& state) {
    return registered_or_made<Registry>(state, make_registry);
}

namespace {
// The part registered for T, or the one `make` builds over the registry, registered first.
template <class T, class Make>
std::expected<std::shared_ptr<T>, std::string> over_registry(StateStore& state, Make&& make) {
    // This lookup comes before the registry's, so a part that is already registered is returned
    // even where no registry could be made.
    if (auto registered = state.try_get<T>()) return registered;
    const auto registry = command_registry(state);
    if (!registry) return std::unexpected(registry.error());
    // `make` has no failure path here; the registry is the only step that can report an error.
    state.manage(make(*registry));
    return state.try_get<T>();
}
}  // namespace

std::expected<std::shared_ptr<RegistryWriter>, std::string> command_registry_writer(StateStore& state) {
    return over_registry<RegistryWriter>(state, make_registry_writer);
}

std::expected<std::shared_ptr<ElevatedRunner>, std::string> command_elevated_runner(StateStore& state) {
    return over_registry<ElevatedRunner>(state, make_elevated_runner);
}

std::expected<std::shared_ptr<TopLevelWindows>, std::string> command_windows(StateStore& state,
                                                                            std::string_view command) {
    return state.require<TopLevelWindows>("windows", command);
}

std::expected<std::shared_ptr<ProcessList>, std::string> command_processes(StateStore& state,
                                                                          std::string_view command) {
    return state.require<ProcessList>("processes", command);
}

// Returns a plain pointer because making the environment reports no error.
std::shared_ptr<Environment> command_environment(StateStore& state) {
    if (auto registered = state.try_get<Environment>()) return registered;
    state.manage(make_environment());
    return state.try_get<Environment>();
}

std::expected<std::shared_ptr<WindowsDisk>, std::string> command_windows_disk(StateStore& state) {
    // make_windows_disk yields the disk by value, so the lambda moves it into a shared pointer,
    // the form in which registered_or_made passes a part to the store.
    return registered_or_made<WindowsDisk>(state, []() -> std::expected<std::shared_ptr<WindowsDisk>, std::string> {
        auto made = make_windows_disk();
        if (!made) return std::unexpected(made.error());
        return std::make_shared<WindowsDisk>(std::move(*made));
    });
}

std::expected<std::shared_ptr<AddressProbe>, std::string> command_address_probe(StateStore& state) {
    return registered_or_made<AddressProbe>(state, make_address_probe);
}
