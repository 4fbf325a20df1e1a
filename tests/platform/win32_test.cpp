// The win32 layer on the machine it runs on. Under Wine, which has neither the magnifier
// library nor the NVIDIA driver's and refuses gamma ramps, each absence must come back as an
// ordinary answer; on real Windows the same calls must work without changing the screen.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/win32/clock.hpp"
#include "platform/win32/color_effect.hpp"
#include "platform/win32/environment.hpp"
#include "platform/win32/files.hpp"
#include "platform/win32/gamma_ramps.hpp"
#include "platform/win32/handle.hpp"
#include "platform/win32/vibrance_driver.hpp"
#include "platform/win32/wide.hpp"

namespace {
// Runs the win32 classes against the system itself, be it Wine or real Windows. This function
// tells the two apart by an export that only Wine's ntdll has, and the tests whose answer depends
// on it branch on the result. The tests of the colour effect and the vibrance driver also call
// them before or after a failed start and release them twice. The file tests share a fixture with
// a folder of its own and a way to hold a file open as another program would. The others cover
// gamma ramps, environment variables, the clock and the ownership of handles.
bool under_wine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
}  // namespace

TEST(Win32ColorEffect, AMissingMagnifierIsAnErrorCode) {
    Win32ColorEffect effect;
    // Asked before initialize(), so the answer has to be the class's own error code.
    EXPECT_EQ(effect.set_effect({}), std::unexpected(color_effect_not_started));
    const auto started = effect.initialize();
    if (under_wine()) {
        // ERROR_MOD_NOT_FOUND is the loader's answer for a library that is not there. The effect
        // then still counts as not started, as the next call shows.
        EXPECT_EQ(started, std::unexpected(WinError{ERROR_MOD_NOT_FOUND}));
        EXPECT_EQ(effect.set_transform(2.0f, 0, 0), std::unexpected(color_effect_not_started));
    } else {
        EXPECT_TRUE(started) << started.error();
    }
    effect.uninitialize();
    // The repeated call shows that uninitialize() may come twice, and also after a start that
    // failed.
    effect.uninitialize();
    // The screen's size is there to ask for even when the effect is not started.
    const ScreenSize size = effect.primary_screen_size();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
}

TEST(Win32VibranceDriver, AMissingDriverLibraryIsAnAnswer) {
    Win32VibranceDriver driver;
    const auto loaded = driver.load();
    if (under_wine()) {
        EXPECT_EQ(loaded, std::unexpected(DriverMissing{DriverMissing::What::library}));
    }
    // Depends on the answer and not on Wine, as a Windows machine may lack the driver too. Where
    // the driver does load, the test changes no vibrance.
    if (!loaded) {
        EXPECT_EQ(driver.initialize(), vibrance_driver_not_loaded);
        EXPECT_EQ(driver.display_handle(0), std::nullopt);
        EXPECT_EQ(driver.display_name(1), std::nullopt);
        EXPECT_EQ(driver.vibrance(1), std::unexpected(vibrance_driver_not_loaded));
        EXPECT_EQ(driver.set_vibrance(1, 0), vibrance_driver_not_loaded);
    }
    driver.release();
    // A second release, or one after a failed load, has to be harmless.
    driver.release();
}

TEST(Win32VibranceDriver, TakesTheDriversNameUpToItsFirstZeroByte) {
    struct Case {
        std::string buffer;  // padded with zero bytes to 64
        std::string want;
    };
    // The 64 letters fill the buffer and leave no zero byte, so the buffer's size has to end the
    // name. "Pa\0nel" needs its length of 6 to get past the zero. The byte FF cannot occur in
    // UTF-8 and becomes U+FFFD, written EF BF BD.
    const Case cases[] = {
        {"Panel", "Panel"},
        {std::string(64, 'N'), std::string(64, 'N')},
        {std::string("Pa\0nel", 6), "Pa"},
        {"Bad \xFF byte", "Bad \xEF\xBF\xBD byte"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        std::array<char, 64> buffer{};
        std::ranges::copy(c.buffer, buffer.begin());
        EXPECT_EQ(driver_name(buffer), c.want);
    }
}

TEST(Win32GammaRamps, RefusalsAreAnswersNotFailures) {
    Win32GammaRamps ramps;
    const DisplayDevice nowhere{R"(\\.\NODISPLAY42)"};
    EXPECT_EQ(ramps.read(nowhere), std::nullopt);
    EXPECT_FALSE(ramps.write(nowhere, Ramp{}));

    const auto attached = ramps.attached();
    EXPECT_LE(attached.size(), 16u);
    for (const auto& display : attached) {
        SCOPED_TRACE(display.name);
        // Windows names its display devices this way, as in \\.\DISPLAY1.
        EXPECT_TRUE(display.name.starts_with(R"(\\.\)"));
        // Wine answers none here. Writing back the ramp just read leaves a real screen as
        // it was.
        const auto ramp = ramps.read(display);
        if (ramp && !under_wine()) {
            EXPECT_TRUE(ramps.write(display, *ramp));
        }
    }
}

TEST(Win32Environment, ReadsVariablesAndTheTemporaryFolderInUtf8) {
    Win32Environment environment;
    ASSERT_TRUE(SetEnvironmentVariableW(L"BRIVEL_TEST_VARIABLE", L"Gr\u00FC\u00DFe \u2713"));
    EXPECT_EQ(environment.env("BRIVEL_TEST_VARIABLE"), "Grüße ✓");
    // Far longer than MAX_PATH (260), so a buffer of that size would not hold the value.
    const std::wstring long_value(5000, L'x');
    ASSERT_TRUE(SetEnvironmentVariableW(L"BRIVEL_TEST_VARIABLE", long_value.c_str()));
    EXPECT_EQ(environment.env("BRIVEL_TEST_VARIABLE"), std::string(5000, 'x'));
    // A null value deletes the variable, and a missing variable is nullopt rather than an empty
    // string.
    ASSERT_TRUE(SetEnvironmentVariableW(L"BRIVEL_TEST_VARIABLE", nullptr));
    EXPECT_EQ(environment.env("BRIVEL_TEST_VARIABLE"), std::nullopt);

    const auto temp = environment.temp_dir();
    ASSERT_TRUE(temp);
    // Windows' own GetTempPathW ends the path with a backslash; temp_dir() gives it without one,
    // so callers add their own, as SetUp does below.
    EXPECT_NE(temp->back(), '\\');
    // The folder is normally there already, which create_dirs has to count as success.
    EXPECT_TRUE(Win32Files().create_dirs(*temp));
}

namespace {
// A folder of its own under the temporary folder, removed afterwards.
struct Win32FilesTest : testing::Test {
    Win32Files files;
    std::string root;
    void SetUp() override {
        root = Win32Environment().temp_dir().value() + "\\brivel-win32-test-" +
               std::to_string(std::random_device{}());
        ASSERT_TRUE(files.create_dirs(root));
    }
    void TearDown() override {
        std::error_code ignored;
        // The u8string makes the path read `root` as UTF-8, where a plain string would be taken in
        // the active code page. A failed removal does not change the test's result.
        std::filesystem::remove_all(std::filesystem::path(std::u8string(root.begin(), root.end())), ignored);
    }
    // Another program opens the file, sharing only what `sharing` allows.
    static OwnedHandle held_open(const std::string& path, DWORD sharing) {
        const HANDLE h = CreateFileW(Wide(path).get(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null; turning it into null
        // lets the tests check the owner as a bool.
        return OwnedHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
    }
};
}  // namespace

TEST_F(Win32FilesTest, AppendsWhileAnotherProgramReadsTheLog) {
    const std::string log = root + "\\brivel-hueloft.log";
    ASSERT_TRUE(files.append_shared(log, "one\n"));
    // Each side has to allow the other's access: the reader shares writing here, and the append
    // has to share reading, as the reader already has the file open for it.
    const OwnedHandle reader = held_open(log, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(files.append_shared(log, "two\n"));
    // Two lines of four bytes: the newline is written as it is, not as a carriage return and
    // newline.
    EXPECT_EQ(files.file_size(log), 8u);
    EXPECT_EQ(files.read_file(log), "one\ntwo\n");
}

TEST_F(Win32FilesTest, ALogLockedAgainstWritingTakesNoLine) {
    const std::string log = root + "\\brivel-hueloft.log";
    ASSERT_TRUE(files.append_shared(log, "one\n"));
    // Sharing only reading shuts out writers, and without FILE_SHARE_DELETE the file cannot be
    // renamed either. Reading it still works.
    const OwnedHandle locker = held_open(log, FILE_SHARE_READ);
    ASSERT_TRUE(locker);
    EXPECT_FALSE(files.append_shared(log, "two\n"));
    EXPECT_FALSE(files.rename_replace(log, root + "\\brivel-hueloft.old.log"));
    EXPECT_EQ(files.read_file(log), "one\n");
}

TEST_F(Win32FilesTest, RenamesOverAnExistingFile) {
    // One path uses a backslash and the other a forward slash, so the rename has to take both.
    const std::string config = root + "\\config.json", temporary = root + "/config.tmp";
    ASSERT_TRUE(files.write_file(config, "{}"));
    ASSERT_TRUE(files.write_file(temporary, "{\"enabled\":false}"));
    EXPECT_TRUE(files.rename_replace(temporary, config));
    EXPECT_EQ(files.read_file(config), "{\"enabled\":false}");
    // A missing file has no size, which is not the same as a size of 0.
    EXPECT_EQ(files.file_size(temporary), std::nullopt);
}

TEST(Win32Clock, SleepsUntilTheDeadlineHasPassed) {
    Win32Clock clock;
    // With 0 ms the deadline has already come when sleep_until is called. The other two are
    // shorter than Windows' usual timer tick of about 15.6 ms.
    for (auto wait : {std::chrono::milliseconds(0), std::chrono::milliseconds(3), std::chrono::milliseconds(8)}) {
        const auto deadline = clock.now() + wait;
        clock.sleep_until(deadline);
        EXPECT_GE(clock.now(), deadline);
    }
    const LocalTime t = clock.local_time();
    EXPECT_GE(t.year, 2024);
    EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour <= 23);
}

TEST(Win32Handle, OneOwnerClosesOnce) {
    HANDLE raw = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(raw, nullptr);
    {
        OwnedHandle first(raw);
        OwnedHandle second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.get(), raw);
        OwnedHandle third;
        // The move leaves `second` empty, so of the three owners that end with this block only
        // `third` has a handle to close.
        third = std::move(second);
        EXPECT_FALSE(second);
        DWORD flags = 0;
        // Succeeds only for an open handle, so neither move has closed it.
        EXPECT_TRUE(GetHandleInformation(raw, &flags));
    }
    DWORD flags = 0;
    // Asked straight after the block, before another call could open a handle that gets the same
    // value.
    EXPECT_FALSE(GetHandleInformation(raw, &flags));
}
#endif
