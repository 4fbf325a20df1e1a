// The elevated start of a system tool on the simulated machine. Its one tool is reg.exe's
// "add" of a REG_DWORD, which it carries out on the simulated registry; a test picks how the
// start ends (declined, no process, an exit code, still running, an unreadable code).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/guarded.hpp"
#include "platform/elevated_runner.hpp"
#include "platform/sim/registry.hpp"

class SimElevatedRunner : public ElevatedRunner {
public:
    struct Call {
        std::string tool;
        std::string parameters;
        uint32_t wait_ms = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // Every run ends as `ending` says. The tool does its work unless the start is refused or
    // it ends with a code other than 0; one still running finishes it later.
    SimElevatedRunner(std::shared_ptr<SimRegistry> registry, ElevatedRun ending);

    void end_runs_with(ElevatedRun ending);
    std::vector<Call> calls();

    ElevatedRun run_system_tool(std::string_view tool, std::string_view parameters, uint32_t wait_ms) override;

private:
    struct Runs {
        ElevatedRun ending;
        std::vector<Call> calls;
    };
    std::shared_ptr<SimRegistry> registry_;
    Guarded<Runs> runs_;
};
