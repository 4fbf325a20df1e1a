// A system tool started with administrator rights: Windows asks the user's consent first.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

struct ElevatedRun {
    enum class Outcome {
        refused,     // the start failed: the prompt was declined or closed, or the tool won't start
        no_process,  // it started, but Windows handed back no process to wait for
        waited,      // it was waited for: `exit_code` says how it ended
    };
    Outcome outcome = Outcome::refused;
    // Windows' exit code: 259 (still active) when the tool had not ended within the wait, and
    // 1 when the code could not be read.
    uint32_t exit_code = 1;
    friend bool operator==(const ElevatedRun&, const ElevatedRun&) = default;
};

inline constexpr uint32_t still_active_exit_code = 259;

class ElevatedRunner {
public:
    virtual ~ElevatedRunner() = default;
    // Runs the tool `tool` (a file name such as reg.exe) of the system folder, from the system
    // folder, with its window hidden, and waits for it at most `wait_ms`; it is never stopped.
    virtual ElevatedRun run_system_tool(std::string_view tool, std::string_view parameters, uint32_t wait_ms) = 0;
};

class Registry;
// Windows' own; on Linux a simulated one whose tools change the simulated `registry`.
std::shared_ptr<ElevatedRunner> make_elevated_runner(const std::shared_ptr<Registry>& registry);
