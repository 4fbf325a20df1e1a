/*
 * Reads the machine-wide gamma range setting and raises it through an elevated registry tool.
 * Unlocking answers with a fresh read of the value instead of assuming that the tool's run took
 * effect.
 */
#include "system/gamma_range.hpp"

#include "settings/log.hpp"
#include "system/registry_number.hpp"

namespace {
constexpr const char* icm_key = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM)";
// /f overwrites an existing value without a question, which the tool would otherwise wait on.
constexpr const char* add_full_range =
    R"(add "HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM" /v GdiIcmGammaRange /t REG_DWORD /d 256 /f)";
constexpr uint32_t tool_wait_ms = 15'000;
}  // namespace

bool read_gamma_range(Registry& registry) {
    const auto value = registry.read_value(RegistryRoot::local_machine, icm_key, "GdiIcmGammaRange");
    if (!value) return false;
    const auto number = registry_number(*value);
    // A value that isn't a four-byte number gives none and counts as locked; 255 does too.
    return number && *number >= 256;
}

std::expected<bool, std::string> gamma_range_unlock(Registry& registry, ElevatedRunner& runner) {
    const ElevatedRun run = runner.run_system_tool("reg.exe", add_full_range, tool_wait_ms);
    if (run.outcome == ElevatedRun::Outcome::refused)
        return std::unexpected("Windows didn't allow it (the prompt was closed).");
    // Without a process to wait for, the run counts as done; one still running reads as active.
    if (run.outcome == ElevatedRun::Outcome::waited && run.exit_code != 0)
        return std::unexpected("Windows didn't save the setting.");
    write_log_line("gamma range unlocked (GdiIcmGammaRange = 256)");
    return read_gamma_range(registry);
}
