/*
 * Reads the drives and variables of a simulated Windows from the world's JSON and builds the disk
 * from them. Unlike a reader that collects faults, it returns at the first wrong member, so the
 * disk is made only from members that all passed. Both maps start empty, and windows_environment
 * then fills in the variable that has a default.
 */
#include "platform/sim/world/disk_world.hpp"

#include "platform/sim/drive_folders.hpp"
#include "platform/sim/fixed_environment.hpp"

namespace {
using nlohmann::json;
using Fault = std::unexpected<std::string>;

bool is_drive_name(const std::string& name) {
    return name.size() == 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::shared_ptr<Environment> windows_environment(std::map<std::string, std::string> given) {
    // try_emplace leaves an entry that is already there alone, so a given ProgramData wins over
    // the default.
    given.try_emplace("ProgramData", R"(C:\ProgramData)");
    return std::make_shared<FixedEnvironment>(std::move(given), std::nullopt);
}

std::expected<WindowsDisk, std::string> read_disk_world(const json& world) {
    std::map<char, std::filesystem::path> drives;
    std::map<std::string, std::string> variables;
    if (world.contains("drives")) {
        const json& given = world["drives"];
        if (!given.is_object()) return Fault("drives: needs an object");
        for (const auto& [name, folder] : given.items()) {
            if (!is_drive_name(name)) return Fault("drives: \"" + name + "\" is no drive letter such as \"C:\"");
            if (!folder.is_string()) return Fault("drives." + name + ": needs a string");
            const auto& text = folder.get_ref<const std::string&>();
            // JSON text is UTF-8, and going through u8string makes the path read it as such,
            // whatever the platform's narrow encoding is.
            const std::filesystem::path path(std::u8string(text.begin(), text.end()));
            // Letters are stored in upper case, so "C:" and "c:" both become 'C' and the second
            // one is refused instead of silently replacing the first.
            if (!drives.try_emplace(static_cast<char>(name[0] & ~0x20), path).second)
                return Fault("drives: " + name + " is given twice");
        }
    }
    if (world.contains("environment")) {
        const json& given = world["environment"];
        if (!given.is_object()) return Fault("environment: needs an object");
        for (const auto& [name, value] : given.items()) {
            if (!value.is_string()) return Fault("environment." + name + ": needs a string");
            variables[name] = value.get<std::string>();
        }
    }
    return WindowsDisk{std::make_shared<DriveFolders>(std::move(drives)), windows_environment(std::move(variables))};
}
