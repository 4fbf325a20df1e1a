/*
 * Feeds raw input records into a key table on a separate thread, with one atomic flag keeping it
 * to a single reader. The flag is claimed before the thread is started and given back when
 * listening ends or the start fails.
 */
#include "switcher/raw_input_reader.hpp"

#include "platform/spawn_thread.hpp"
#include "settings/log.hpp"

std::atomic<bool> raw_input_started{false};

void run_raw_input_thread(RawInput& raw_input, RawKeyTable& table) {
    const auto listened = raw_input.listen([] { write_log_line("raw input: listening for mouse and keyboard"); },
                                           [&](const RawInputRecord& record) { record_raw_input(record, table); });
    if (!listened) {
        if (const auto* refused = std::get_if<RawInputRegisterFailed>(&listened.error()))
            write_log_line("raw input: register failed (" + refused->error + ")");
        else
            write_log_line("raw input: window failed");
    }
    // Reached after a failure as well as a normal end, so a later start can try again.
    raw_input_started.store(false);
}

void start_raw_input_thread(std::shared_ptr<RawInput> raw_input) {
    // Sets and tests in one step, so of two simultaneous callers only one goes on.
    if (raw_input_started.exchange(true)) return;
    auto thread = spawn_thread("raw-input", helper_thread_stack,
                               [raw_input = std::move(raw_input)] { run_raw_input_thread(*raw_input, raw_key_state); });
    if (!thread) raw_input_started.store(false);
}
