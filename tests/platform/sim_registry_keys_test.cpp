// The simulated registry's keys: their subkeys, their two views and the world file's form.
#include <gtest/gtest.h>

#include "platform/sim/registry.hpp"
#include "platform/sim/world/registry_world.hpp"
#include "platform/world_text.hpp"

namespace {

constexpr const char* uninstall = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall)";

std::vector<std::string> subkeys(Registry& registry, RegistryRoot root, const char* key, RegistryView view) {
    const auto opened = registry.open_key(root, key, view);
    return opened ? opened->subkey_names() : std::vector<std::string>{"(cannot be opened)"};
}

}  // namespace

TEST(SimRegistryKeys, ListsDirectSubkeysInNameOrderAsFirstSpelled) {
    SimRegistry registry;
    const std::string base = uninstall;
    registry.set_value(RegistryRoot::local_machine, base + R"(\Steam App 440)", "DisplayName", text_value("a"));
    registry.set_value(RegistryRoot::local_machine, base + R"(\alpha\deeper)", "x", dword_value(1));
    registry.set_value(RegistryRoot::local_machine, base + R"(\ALPHA)", "y", dword_value(2));
    registry.set_value(RegistryRoot::local_machine, base + " 2\\sibling", "z", dword_value(3));
    registry.set_value(RegistryRoot::local_machine, base + R"(\Beta)", "z", dword_value(3));
    EXPECT_EQ(subkeys(registry, RegistryRoot::local_machine, uninstall, RegistryView::native),
              (std::vector<std::string>{"alpha", "Beta", "Steam App 440"}));
    // The keys above a value exist too, though they hold no value of their own.
    EXPECT_EQ(subkeys(registry, RegistryRoot::local_machine, R"(software\microsoft)", RegistryView::native),
              std::vector<std::string>{"Windows"});
    EXPECT_EQ(subkeys(registry, RegistryRoot::current_user, uninstall, RegistryView::native),
              std::vector<std::string>{"(cannot be opened)"});

    const auto key = registry.open_key(RegistryRoot::local_machine, uninstall, RegistryView::native);
    ASSERT_TRUE(key);
    const auto alpha = key->open_subkey("Alpha");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->value("Y"), dword_value(2));
    EXPECT_EQ(alpha->value("x"), std::nullopt);
    EXPECT_EQ(alpha->subkey_names(), std::vector<std::string>{"deeper"});
    EXPECT_FALSE(key->open_subkey("Gamma"));
}

TEST(SimRegistryKeys, AValueWithoutAViewIsInBothAndTheNativeViewIs64Bit) {
    SimRegistry registry;
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Both)", "v", dword_value(1));
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Only32)", "v", dword_value(2), RegistryView::bits32);
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Only64)", "v", dword_value(3), RegistryView::bits64);
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Both)", "v", dword_value(4), RegistryView::bits32);
    const auto value_in = [&](const char* key, RegistryView view) -> std::optional<RegistryValue> {
        const auto opened = registry.open_key(RegistryRoot::local_machine, key, view);
        return opened ? opened->value("v") : std::nullopt;
    };
    EXPECT_EQ(value_in(R"(SOFTWARE\Both)", RegistryView::bits64), dword_value(1));
    EXPECT_EQ(value_in(R"(SOFTWARE\Both)", RegistryView::bits32), dword_value(4));
    EXPECT_EQ(value_in(R"(SOFTWARE\Only32)", RegistryView::bits32), dword_value(2));
    EXPECT_EQ(value_in(R"(SOFTWARE\Only32)", RegistryView::bits64), std::nullopt);
    EXPECT_EQ(value_in(R"(SOFTWARE\Only64)", RegistryView::native), dword_value(3));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, R"(SOFTWARE\Only64)", "v"), dword_value(3));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, R"(SOFTWARE\Only32)", "v"), std::nullopt);
}

TEST(SimRegistryKeys, TheWorldFileGivesAnEntryItsView) {
    const auto registry = read_world_text(R"({"registry": [
        {"root": "HKLM", "key": "SOFTWARE\\GOG.com\\Games\\1", "name": "gameName", "type": "REG_SZ", "value": "A", "view": "32"},
        {"root": "HKLM", "key": "SOFTWARE\\GOG.com\\Games\\2", "name": "gameName", "type": "REG_SZ", "value": "B", "view": "64"},
        {"root": "HKLM", "key": "SOFTWARE\\GOG.com\\Games\\3", "name": "gameName", "type": "REG_SZ", "value": "C"}
    ]})", read_registry_world);
    ASSERT_TRUE(registry) << registry.error();
    EXPECT_EQ(subkeys(**registry, RegistryRoot::local_machine, R"(SOFTWARE\GOG.com\Games)", RegistryView::bits32),
              (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(subkeys(**registry, RegistryRoot::local_machine, R"(SOFTWARE\GOG.com\Games)", RegistryView::bits64),
              (std::vector<std::string>{"2", "3"}));

    for (const char* view : {R"("view": 32)", R"("view": "86")", R"("view": "")"}) {
        SCOPED_TRACE(view);
        const auto wrong = read_world_text(
            std::string(R"({"registry": [{"root": "HKCU", "key": "K", "name": "n", "type": "REG_DWORD", "value": 1, )") +
            view + "}]}", read_registry_world);
        EXPECT_EQ(wrong, std::unexpected(std::string(R"(registry[0]: "view" needs "32" or "64")")));
    }
}

TEST(SimRegistryFile, ShowsEveryValueOnceInTheWorldFilesForm) {
    SimRegistry registry;
    registry.set_value(RegistryRoot::current_user, R"(Software\Microsoft\Windows\CurrentVersion\Run)", "Brivel Hueloft",
                       text_value(R"("C:\Apps\b.exe" --tray)"));
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Only32)", "n", dword_value(256), RegistryView::bits32);
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Odd)", "Short", {registry_type::dword, {1, 0, 0}});
    registry.set_value(RegistryRoot::local_machine, R"(SOFTWARE\Odd)", "Big", {registry_type::dword_big_endian, {0, 0, 1, 0}});
    std::string shown;
    registry.watch([&](const SimRegistry::Tree& tree) { shown = registry_world_text(tree); });
    EXPECT_EQ(shown,
              R"({"registry":[)"
              R"({"root":"HKLM","key":"SOFTWARE\\Odd","name":"Big","type":"REG_DWORD_BIG_ENDIAN","value":256},)"
              R"({"root":"HKLM","key":"SOFTWARE\\Odd","name":"Short","type":"REG_DWORD","bytes":[1,0,0]},)"
              R"({"root":"HKLM","key":"SOFTWARE\\Only32","name":"n","type":"REG_DWORD","value":256,"view":"32"},)"
              R"({"root":"HKCU","key":"Software\\Microsoft\\Windows\\CurrentVersion\\Run","name":"Brivel Hueloft",)"
              R"("type":"REG_SZ","value":"\"C:\\Apps\\b.exe\" --tray"}]})");

    // What the program writes shows at once, in its one view, and the text reads back as the
    // registry it shows.
    const auto key = registry.create_key(RegistryRoot::current_user, R"(SOFTWARE\MICROSOFT\Windows\CurrentVersion\Run)");
    ASSERT_TRUE(key);
    ASSERT_TRUE((*key)->set_value("brivel hueloft", {registry_type::sz, {0x41, 0}}));
    EXPECT_NE(shown.find(R"("name":"Brivel Hueloft","type":"REG_SZ","bytes":[65,0],"view":"64")"), std::string::npos)
        << shown;
    const auto again = read_world_text(shown, read_registry_world);
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ((*again)->read_value(RegistryRoot::current_user, R"(Software\Microsoft\Windows\CurrentVersion\Run)",
                                   "Brivel Hueloft"),
              (RegistryValue{registry_type::sz, {0x41, 0}}));
    std::string rewritten;
    (*again)->watch([&](const SimRegistry::Tree& tree) { rewritten = registry_world_text(tree); });
    EXPECT_EQ(rewritten, shown);

    // The program deletes in its own view only.
    ASSERT_TRUE((*key)->delete_value("Brivel Hueloft"));
    EXPECT_TRUE(shown.ends_with(R"("value":"\"C:\\Apps\\b.exe\" --tray","view":"32"}]})")) << shown;
}
