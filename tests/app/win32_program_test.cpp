// The Windows program's own parts, on the machine they run on: the executable's resources
// (which this test program carries too) and the tray in Windows' notification area.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/app_harness.hpp"
#include "desktop/tray.hpp"
#include "platform/win32/wide.hpp"

namespace {
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;  // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bits_per_pixel;
    DWORD bytes;
    WORD id;
};
// The six-byte header is followed in the resource by `count` entries, and `entries[1]` only marks
// where they start. Two-byte packing keeps an entry at 14 bytes and the first one at offset 6;
// natural alignment would give 16 and 8, and every field read after the header would be wrong.
struct GroupIcon {
    WORD reserved;
    WORD type;
    WORD count;
    GroupIconEntry entries[1];
};
#pragma pack(pop)

// Looks in the running executable, since the module handle is null. The view points straight into
// the loaded module, so nothing is copied or freed; a missing resource gives an empty view, which
// the callers' size checks or searches then turn into a failure.
std::string_view resource(LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

// The key is language 0000 followed by code page 04b0, so a block filed under another language
// yields an empty string. The length Windows reports counts the closing NUL: it is taken off here,
// and zero is refused first because `length - 1` would wrap.
std::string version_value(const std::vector<char>& block, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\000004b0\\" + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
    return utf8_of(static_cast<const wchar_t*>(value), length - 1);
}
}  // namespace

TEST(Win32Resources, TheIconGroupHoldsSixImagesOf32BitsFrom16To256Pixels) {
    const auto group = resource(MAKEINTRESOURCEW(32512), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
    // 20 bytes less one 14-byte entry leaves the 6-byte header, which must be there before `count`
    // is read.
    ASSERT_GE(group.size(), sizeof(GroupIcon) - sizeof(GroupIconEntry));
    const auto* icons = reinterpret_cast<const GroupIcon*>(group.data());
    ASSERT_EQ(icons->count, 6);
    // Six entries need 6 + 6 * 14 = 90 bytes; the loop below relies on this to stay inside the
    // resource.
    ASSERT_GE(group.size(), 6 + 6 * sizeof(GroupIconEntry));
    std::vector<int> sizes;
    for (int i = 0; i < icons->count; ++i) {
        const GroupIconEntry& entry = icons->entries[i];
        sizes.push_back(entry.width == 0 ? 256 : entry.width);
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bits_per_pixel, 32);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

TEST(Win32Resources, TheVersionBlockNamesTheProductInTheNeutralLanguage) {
    std::wstring exe(MAX_PATH, L'\0');
    // The call returns the length without the NUL, so the resize cuts the buffer down to the path
    // itself.
    exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, block.data()));
    EXPECT_EQ(version_value(block, L"CompanyName"), "Brivel");
    EXPECT_EQ(version_value(block, L"FileDescription"), "Brivel Hueloft");
    EXPECT_EQ(version_value(block, L"FileVersion"), "1.0.0");
    EXPECT_EQ(version_value(block, L"ProductName"), "Brivel Hueloft");
    EXPECT_EQ(version_value(block, L"ProductVersion"), "1.0.0");
    void* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &translation, &length));
    // Four bytes are exactly one pair of words, language first and code page second, matching the
    // key that `version_value` builds.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(static_cast<const WORD*>(translation)[0], 0x0000);
    EXPECT_EQ(static_cast<const WORD*>(translation)[1], 0x04b0);
}

TEST(Win32Resources, TheManifestAsksForNoElevationCommonControls6AndPerMonitorDpi) {
    const std::string manifest(resource(MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST)));
    // Each part is searched for as literal text, so even a change of spacing or attribute order in
    // the manifest fails here.
    for (const char* part : {R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
                             R"(level="asInvoker" uiAccess="false")", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
                             ">true/pm<", ">PerMonitorV2<"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(manifest.find(part), std::string::npos);
    }
}

namespace {
struct Win32Tray : testing::Test, AppHarness {};
}  // namespace

TEST_F(Win32Tray, TheProgramsTrayGoesIntoTheNotificationAreaAndFollowsThePause) {
    auto parts = machine();
    // Has to be set before the parts are moved into `build`.
    parts.tray_area = make_tray_area();
    auto built = AppShell::build(description, context, std::move(parts));
    ASSERT_TRUE(built) << built.error();
    shell = std::move(*built);
    run();
    ASSERT_TRUE(context.default_window_icon) << "the icon comes from the program's resources";
    // A fatal assertion inside the lambda leaves only the lambda, so the tray is checked again
    // after the lookup.
    on_loop([&] { ASSERT_TRUE(build_app_tray(*shell, true)); });
    const auto tray = shell->tray_by_id("main");
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->tooltip(), "Brivel Hueloft");
    // The flag is true for running and false for paused; the menu item then offers the opposite
    // action.
    on_loop([&] { update_tray_pause(*shell, false); });
    EXPECT_EQ(tray->tooltip(), "Brivel Hueloft (paused)");
    EXPECT_EQ(shell->state().try_get<TrayPauseItem>()->item->text(), "Resume colors");
}
#endif
