// The thread "raw-input": the system's raw keyboard and mouse input into the raw key table,
// so that hotkeys work while a game has the input to itself.
#pragma once
#include <atomic>
#include <memory>

#include "platform/raw_input.hpp"
#include "switcher/raw_key_table.hpp"

// True while the reader runs or is being started.
extern std::atomic<bool> raw_input_started;

// Starts "raw-input" running run_raw_input_thread on raw_key_state, unless a reader is
// running already. A thread that can't be started is no reader, and no report: the hotkeys
// then work from the asynchronous key state alone.
void start_raw_input_thread(std::shared_ptr<RawInput> raw_input);

// Listens until the input's message loop ends, logging how it started: "raw input: window
// failed", "raw input: register failed (...)" or "raw input: listening for mouse and
// keyboard". Clears raw_input_started when it ends.
void run_raw_input_thread(RawInput& raw_input, RawKeyTable& table);
