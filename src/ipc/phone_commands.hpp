// The phone remote's switch: its status, switching it on, switching it off.
#pragma once
#include "core/core.hpp"
#include "ipc/answer.hpp"
#include "platform/system_platform.hpp"
#include "shell/app_shell.hpp"

Answer phone_get(AppShell& app, Core& core);
Answer phone_start(AppShell& app, Core& core, SystemPlatform& system);
Answer phone_stop(AppShell& app, Core& core);
