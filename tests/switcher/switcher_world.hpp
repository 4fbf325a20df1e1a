// A scripted desktop under the switcher's passes: the simulated live desktop, the shared
// state with a colour channel the test reads, the events the front end would get, the log
// on a simulated disk, and the one crosshair overlay.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "crosshair/crosshair_overlay.hpp"
#include "engine/core_shared.hpp"
#include "engine/front_end_events.hpp"
#include "platform/sim/desktop_platform.hpp"
#include "platform/sim/fixed_environment.hpp"
#include "platform/sim/manual_clock.hpp"
#include "platform/sim/memory_files.hpp"
#include "settings/log.hpp"

struct RecordedEvent {
    std::string name;
    std::string payload;
    // Both fields must match, so a test comparing event lists checks the payload text exactly,
    // spacing and key order included.
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

// GoogleTest finds this operator when an expectation fails and prints the event as text instead of
// raw bytes.
inline std::ostream& operator<<(std::ostream& out, const RecordedEvent& event) {
    return out << event.name << " " << event.payload;
}

class RecordingEvents : public FrontEndEvents {
public:
    void emit(std::string_view event, std::string_view payload_json) override {
        // The same mutex guards emit and take, so code under test may emit from another thread
        // while the test reads.
        std::lock_guard lock(mutex_);
        // Both views are copied into owned strings, because the caller's buffers may be gone by
        // the time the test looks.
        events_.push_back({std::string(event), std::string(payload_json)});
    }
    // What was emitted since the last take.
    std::vector<RecordedEvent> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }
    std::vector<std::string> take_names() {
        std::vector<std::string> names;
        // This goes through take, so the payloads are dropped and a later take returns only newer
        // events.
        for (const RecordedEvent& e : take()) names.push_back(e.name);
        return names;
    }

private:
    std::mutex mutex_;
    std::vector<RecordedEvent> events_;
};

inline const std::string own_exe = "brivel-hueloft.exe";
inline const std::string config_path = "/data/config.json";
inline const std::string log_path = "/appdata/Brivel Hueloft/logs/brivel-hueloft.log";

struct SwitcherWorld : ::testing::Test {
    // Declaration order matters from here on: members initialise top to bottom, platform needs
    // desktop, overlay needs platform, and make_shared_state reads files and channel.
    std::shared_ptr<LiveDesktop> desktop = std::make_shared<LiveDesktop>(plausible_live_desktop(), CallRecord::kept);
    DesktopPlatform platform = sim_desktop_platform(desktop);
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    ColorChannel channel = make_color_channel();
    std::shared_ptr<CoreShared> shared = make_shared_state();
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<CrosshairOverlay> overlay = std::make_shared<CrosshairOverlay>(platform.overlay);

    void SetUp() override {
        // The APPDATA value has to agree with the start of log_path, or log_text would look in the
        // wrong place.
        install_log(files, std::make_shared<FixedEnvironment>(std::map<std::string, std::string>{{"APPDATA", "/appdata"}}, "/tmp"),
                    std::make_shared<ManualClock>(LocalTime{2026, 3, 7, 9, 5, 1}));
    }
    void TearDown() override { install_log(nullptr, nullptr, nullptr); }

    std::shared_ptr<CoreShared> make_shared_state() {
        auto state = std::make_shared<CoreShared>();
        state->own_exe = own_exe;
        state->settings_file = std::make_shared<SettingsFile>(files, config_path);
        // Moves the sender out of channel, so this helper works once per fixture; afterwards the
        // test uses only the receiver.
        state->sink = std::make_shared<ColorSink>(std::move(channel.sender));
        return state;
    }

    void settings(auto&& change) {
        shared->config.with([&](SettingsRecord& record) {
            // The change works on a copy, and the record sees the result only through replace, as
            // one whole Config.
            Config config = record.config();
            change(config);
            record.replace(std::move(config));
        });
    }
    void live(auto&& change) { shared->live.with(change); }
    LiveState live_now() { return shared->live.copy(); }
    void on_desktop(auto&& change) { desktop->with(change); }
    LiveDesktopState desktop_now() {
        // The lambda returns by value, so the test gets a snapshot that later desktop changes
        // don't touch.
        return desktop->with([](LiveDesktopState& d) { return d; });
    }

    // The colour-apply thread's messages since the last call.
    std::vector<ColorMsg> sent() {
        // Drains the channel until try_receive comes back empty; it doesn't wait for messages
        // still to be sent.
        std::vector<ColorMsg> out;
        while (auto m = channel.receiver.try_receive()) out.push_back(std::move(*m));
        return out;
    }
    std::vector<OverlayCall> overlay_calls() {
        // Taking the calls also clears them, so each one is reported once and the next check
        // starts from an empty list.
        return desktop->with([](LiveDesktopState& d) { return std::exchange(d.overlay.record.calls, {}); });
    }
    // A log that can't be read gives an empty string, the same as an empty log.
    std::string log_text() { return files->read_file(log_path).value_or(""); }
};

// Pixel (x, y) of a picture: red, green, blue, alpha.
inline std::array<uint8_t, 4> pixel(const RgbaImage& image, uint32_t x, uint32_t y) {
    // Rows lie one after another at four bytes a pixel: in a picture 10 wide, pixel (3, 2) starts
    // at (2 * 10 + 3) * 4 = 92. Widening y first keeps the product out of 32-bit arithmetic.
    // Nothing checks the range, so x and y must lie inside the picture.
    const std::size_t at = (std::size_t{y} * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}
