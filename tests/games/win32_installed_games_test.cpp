// The scan through Windows' own calls: the fixture's drives copied into the machine's
// drive C:, its keys written into the machine's registry, and the same games found as on
// the simulated machine. It writes launcher keys where real launchers keep theirs, so it
// runs under Wine only, in the test programs' own prefix.
#ifdef _WIN32
#include <gtest/gtest.h>
#include <windows.h>

#include "games/installed_games.hpp"
#include "games/launcher_machine.hpp"
#include "platform/registry.hpp"
#include "platform/scratch_folder.hpp"
#include "platform/sim/registry.hpp"
#include "platform/win32/environment.hpp"
#include "platform/win32/folder_reader.hpp"
#include "platform/win32/wide.hpp"

namespace {

// Wine's ntdll.dll exports this function and Windows' own does not. The module is loaded in every
// Windows process, so the handle needs no load or release.
bool under_wine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

HKEY root_key(const std::string& root) { return root == "HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// Without a view the flag is 0, the process's default view. Writing and deleting must pass the
// same flag, or the delete would look in the other view.
REGSAM view_flag(const nlohmann::json& entry) {
    if (!entry.contains("view")) return 0;
    return entry["view"] == "32" ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

RegistryValue value_of(const nlohmann::json& entry) {
    if (entry["type"] == "REG_DWORD") return dword_value(entry["value"].get<uint32_t>());
    return text_value(entry["value"].get<std::string>());
}

// Opens the parent and deletes the last part with everything below it, so `path` must hold a
// backslash. A parent that can't be opened ends the call quietly, which lets the clean-up name
// keys that are already gone.
void delete_tree(HKEY root, REGSAM view, const std::string& path) {
    const auto cut = path.rfind('\\');
    HKEY parent = nullptr;
    if (RegOpenKeyExW(root, Wide(path.substr(0, cut)).get(), 0, KEY_ALL_ACCESS | view, &parent) != ERROR_SUCCESS)
        return;
    RegDeleteTreeW(parent, Wide(path.substr(cut + 1)).get());
    RegCloseKey(parent);
}

// Writes the fixture's registry into the machine's and takes every key it wrote away again.
class FixtureKeys {
public:
    // Just parses. Nothing is written before `write`, so the destructor also clears up after a
    // write that stopped halfway.
    explicit FixtureKeys(const std::string& world) : entries_(nlohmann::json::parse(world)["registry"]) {}
    void write() const {
        for (const auto& entry : entries_) {
            const std::string key_path = entry["key"], name = entry["name"];
            const RegistryValue value = value_of(entry);
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExW(root_key(entry["root"]), Wide(key_path).get(), 0, nullptr, 0,
                                      KEY_WRITE | view_flag(entry), nullptr, &key, nullptr),
                      ERROR_SUCCESS)
                << key_path;
            const LSTATUS set = RegSetValueExW(key, Wide(name).get(), 0, value.type, value.data.data(),
                                               static_cast<DWORD>(value.data.size()));
            // Closed before the assertion, which returns from `write` on failure and would leave
            // the handle open.
            RegCloseKey(key);
            ASSERT_EQ(set, ERROR_SUCCESS) << key_path << " " << name;
        }
    }
    // Creating a key also creates its missing parents, and deleting the entries leaves those
    // behind. The second step therefore removes the launchers' top keys whole, in both views for
    // the machine's root.
    ~FixtureKeys() {
        for (const auto& entry : entries_) delete_tree(root_key(entry["root"]), view_flag(entry), entry["key"]);
        for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
            delete_tree(HKEY_LOCAL_MACHINE, view, R"(SOFTWARE\Ubisoft)");
            delete_tree(HKEY_LOCAL_MACHINE, view, R"(SOFTWARE\GOG.com)");
        }
        delete_tree(HKEY_CURRENT_USER, 0, R"(Software\Valve)");
    }

private:
    nlohmann::json entries_;
};

// The process's ProgramData names the fixture's folder while the object lives.
class ProgramDataAt {
public:
    // The old value is read in the initializer, before the body replaces it.
    explicit ProgramDataAt(const std::string& folder) : before_(Win32Environment().env("ProgramData")) {
        SetEnvironmentVariableW(L"ProgramData", Wide(folder).get());
    }
    // A null value removes the variable, so one that was unset before is unset again. The
    // temporary `Wide` lives until the call returns.
    ~ProgramDataAt() { SetEnvironmentVariableW(L"ProgramData", before_ ? Wide(*before_).get() : nullptr); }

private:
    std::optional<std::string> before_;
};

}  // namespace

TEST(InstalledGamesOnWindows, TheFixtureMachineGivesWhatTheSimulatedOneGives) {
    // Must stay ahead of `FixtureKeys`, whose destructor deletes whole launcher keys.
    if (!under_wine()) GTEST_SKIP() << "writes launcher keys into the machine's registry: under Wine only";
    ScratchFolder folder("launchers");
    ASSERT_EQ(folder.str().substr(0, 3), "C:\\") << "the scratch folder is on the prefix's drive C:, not at " << folder.str();
    // Both fixture drives become subfolders of the scratch folder, and the registry text is built
    // from the same roots so that its paths lead to the copied files.
    const launcher_machine::Roots roots{(folder.path() / "c").string(), (folder.path() / "d").string()};
    launcher_machine::copy_drive("c", folder.path() / "c", roots);
    launcher_machine::copy_drive("d", folder.path() / "d", roots);
    const FixtureKeys keys(launcher_machine::registry_world(roots));
    // An `ASSERT` inside `write` returns from `write` alone; this wrapper ends the test too.
    // `keys` is declared after `folder`, so the keys go before the files they name.
    ASSERT_NO_FATAL_FAILURE(keys.write());

    const auto registry = make_registry();
    ASSERT_TRUE(registry) << registry.error();
    const ProgramDataAt program_data(roots.c + R"(\ProgramData)");
    Win32FolderReader disk;
    Win32Environment environment;
    std::vector<launcher_machine::Found> found;
    // The first star takes the pointer out of the result, the second the registry it points to.
    for (const auto& entry : scan_installed_games({**registry, disk, environment}))
        found.push_back({entry.name, entry.store, entry.exe});
    EXPECT_EQ(found, launcher_machine::found());
}
#endif
