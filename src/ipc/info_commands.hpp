// What the front end reads about the program without changing anything: the version and
// folders, the whole state at start, and the colour-apply thread's health.
#pragma once
#include "base/json.hpp"
#include "core/core.hpp"
#include "engine/engine_status.hpp"
#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

class Environment;

// A full copy, taken under the status lock and released before it returns.
EngineStatus engine_status_snapshot(const SharedEngineStatus& status);

// The tone amount as engine_status writes it: the shortest decimal that reads back as the
// same 32-bit float, always with a fraction or an exponent (0.3, 1.0, 0.0); null when it is
// not finite.
OrderedJson write_tone_amount(float amount);

// The status with its members in declared order; `tone_amount` is the toneAmount value.
OrderedJson engine_status_json(const EngineStatus& status, OrderedJson tone_amount);

Answer app_info(AppShell& app, Environment& environment);
Answer state_get(AppShell& app, Core& core);
Answer engine_status(AppShell& app, Core& core);
