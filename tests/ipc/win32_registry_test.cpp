// The Windows registry as the commands read it, on the machine the tests run on: values
// this test writes under a key of its own in the user's part, and nothing else.
#ifdef _WIN32
#include <gtest/gtest.h>
#include <windows.h>

#include <random>
#include <string>

#include "platform/process_environment.hpp"
#include "platform/registry.hpp"
#include "platform/registry_text.hpp"
#include "platform/registry_writer.hpp"
#include "system/autostart.hpp"
#include "platform/win32/wide.hpp"

namespace {

// The random number in the path keeps runs at the same time apart. The destructor deletes the
// whole key, also when a failed ASSERT leaves the test early.
struct ScratchKey {
    std::string path = "Software\\BrivelHueloftTest" + std::to_string(std::random_device{}());
    ~ScratchKey() { RegDeleteTreeW(HKEY_CURRENT_USER, Wide(path).get()); }

    void set(const char* name, DWORD type, const void* data, DWORD size) {
        // The key needs no creating first, since RegSetKeyValueW makes a missing subkey. Both Wide
        // temporaries live until the call has returned, so their pointers stay valid for it.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Wide(path).get(), Wide(name).get(), type, data, size), ERROR_SUCCESS);
    }
};

}  // namespace

TEST(Win32Registry, ReadsAValueWholeWithItsType) {
    ScratchKey key;
    const DWORD number = 256;
    key.set("number", REG_DWORD, &number, sizeof number);
    const std::wstring long_text(5000, L'x');
    // The size is in bytes and counts the closing null: 5001 characters of two bytes are 10002
    // bytes.
    key.set("text", REG_SZ, long_text.c_str(), static_cast<DWORD>((long_text.size() + 1) * sizeof(wchar_t)));
    key.set("empty", REG_BINARY, nullptr, 0);

    const auto registry = make_registry();
    ASSERT_TRUE(registry) << registry.error();
    // 256 is 0x100, which a little-endian DWORD stores as 0, 1, 0, 0.
    EXPECT_EQ((*registry)->read_value(RegistryRoot::current_user, key.path, "number"),
              (RegistryValue{REG_DWORD, {0, 1, 0, 0}}));
    // Written as "text" and asked for as "TEXT": the registry ignores case in value names.
    const auto text = (*registry)->read_value(RegistryRoot::current_user, key.path, "TEXT");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, static_cast<uint32_t>(REG_SZ));
    EXPECT_EQ(text->data.size(), (long_text.size() + 1) * 2);
    // A value without bytes is still a value with its type; a missing value or a missing key gives
    // nullopt.
    EXPECT_EQ((*registry)->read_value(RegistryRoot::current_user, key.path, "empty"), (RegistryValue{REG_BINARY, {}}));
    EXPECT_EQ((*registry)->read_value(RegistryRoot::current_user, key.path, "missing"), std::nullopt);
    EXPECT_EQ((*registry)->read_value(RegistryRoot::current_user, key.path + "\\missing", "number"), std::nullopt);
}

// The test prefix's own Run key: the value is written, read back and deleted for real.
TEST(Win32Registry, WritesReadsBackAndDeletesTheRunValue) {
    const auto registry = make_registry();
    ASSERT_TRUE(registry) << registry.error();
    const auto writer = make_registry_writer(*registry);
    const auto environment = make_environment();
    // The answer is the state after the change, which here equals the state asked for.
    EXPECT_EQ(set_autostart(**registry, *writer, *environment, true), true);
    EXPECT_TRUE(read_autostart_value(**registry));
    // The path stands in quotes, so that spaces in it do not split the command line.
    EXPECT_EQ((*registry)->read_value(RegistryRoot::current_user, R"(Software\Microsoft\Windows\CurrentVersion\Run)",
                                      "Brivel Hueloft"),
              text_value("\"" + environment->own_exe_path().value() + "\" --tray"));
    EXPECT_EQ(set_autostart(**registry, *writer, *environment, false), false);
    EXPECT_FALSE(read_autostart_value(**registry));
    // Switching off again finds no value to delete and still answers false.
    EXPECT_EQ(set_autostart(**registry, *writer, *environment, false), false);
}

#endif
