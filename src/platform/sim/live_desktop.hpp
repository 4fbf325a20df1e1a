// The simulated live desktop: programs and their windows, the window in front, monitors,
// keys held, raw input waiting to arrive, and the crosshair overlay window as the program
// left it. A test scripts it; the sim parts of the desktop seams read and record it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/foreground_probe.hpp"
#include "platform/overlay_window.hpp"
#include "platform/raw_input.hpp"
#include "platform/rgba_image.hpp"
#include "platform/sim/call_record.hpp"

struct SimProgram {
    uint32_t pid = 0;
    std::string image_path;     // e.g. C:\Games\Skyreach\Skyreach.exe
    bool path_readable = true;  // false: a protected process, which won't tell its path
};

struct SimWindow {
    WindowHandle handle = 0;
    uint32_t pid = 0;
    std::string class_name;
    std::optional<ScreenRect> rect;  // none: Windows won't give its rectangle
    std::u16string title;            // as Windows keeps it, so it may hold a lone surrogate
    bool visible = true;
    WindowHandle owner = 0;          // 0: none
};

struct SimMonitor {
    ScreenRect area;
    double scale = 1.0;
};

struct SimRawInputState {
    bool window_fails = false;
    std::optional<std::string> register_error;  // the devices can't be registered
    std::deque<RawInputRecord> pending;         // handed over in order while listening
    bool loop_ends = false;                     // the message loop ends once `pending` is empty
    bool listening = false;
    int listens = 0;                            // how many times the program began to listen
};

// What the program did to the overlay window, in order.
struct OverlayCreated {
    friend bool operator==(const OverlayCreated&, const OverlayCreated&) = default;
};
struct OverlayDrawn {
    uint32_t width = 0;
    uint32_t height = 0;
    friend bool operator==(const OverlayDrawn&, const OverlayDrawn&) = default;
};
struct OverlayShown {
    OverlayPlacement placement;
    friend bool operator==(const OverlayShown&, const OverlayShown&) = default;
};
struct OverlayHidden {
    friend bool operator==(const OverlayHidden&, const OverlayHidden&) = default;
};
using OverlayCall = std::variant<OverlayCreated, OverlayDrawn, OverlayShown, OverlayHidden>;

struct SimOverlay {
    std::optional<std::string> create_error;  // Windows refuses to make the window
    bool exists = false;
    bool visible = false;
    std::optional<OverlayPlacement> placement;
    std::optional<RgbaImage> picture;
    CallLog<OverlayCall> record;
};

struct LiveDesktopState {
    std::vector<SimProgram> programs;
    bool snapshot_fails = false;
    std::vector<SimWindow> windows;
    WindowHandle foreground = 0;      // 0: no window in front
    WindowHandle desktop_window = 0;  // the desktop itself
    WindowHandle shell_window = 0;    // the desktop's own program window
    bool exclusive = false;           // a Direct3D program holds the screen
    // The first is the primary monitor; the overlay goes there.
    std::vector<SimMonitor> monitors;
    std::set<uint32_t> keys_down;     // virtual-key codes, as the asynchronous key state sees them
    int key_reads = 0;                // how many times the program asked for a key's state
    SimRawInputState raw_input;
    SimOverlay overlay;
};

class LiveDesktop {
public:
    // A test that reads the overlay's calls asks for their record.
    explicit LiveDesktop(LiveDesktopState state = {}, CallRecord record = CallRecord::dropped)
        : state_(std::move(state)) {
        state_.overlay.record.keeps = record == CallRecord::kept;
    }

    // Runs `act` on the desktop under its lock and answers what `act` answers; whoever waits
    // for what the desktop now holds is woken afterwards.
    template <class Act> auto with(Act&& act) {
        std::unique_lock lock(mutex_);
        WakeReady wake{*this};
        return act(state_);
    }

    // Waits until `ready` holds for the desktop, then runs `act` on it under the same hold
    // of the lock and answers what `act` answers. The wait is woken only when `ready`
    // holds, not by every look at the desktop: the program asks it for keys 60 times a
    // second.
    template <class Ready, class Act> auto when(Ready&& ready, Act&& act) {
        std::unique_lock lock(mutex_);
        const Waiter waiter = [&](const LiveDesktopState& state) { return ready(state); };
        waiters_.push_back(&waiter);
        changed_.wait(lock, [&] { return waiter(std::as_const(state_)); });
        std::erase(waiters_, &waiter);
        WakeReady wake{*this};
        return act(state_);
    }

private:
    using Waiter = std::function<bool(const LiveDesktopState&)>;

    // Runs under the lock once `act` is done.
    struct WakeReady {
        LiveDesktop& desktop;
        ~WakeReady() {
            for (const Waiter* waiter : desktop.waiters_)
                if ((*waiter)(std::as_const(desktop.state_))) {
                    desktop.changed_.notify_all();
                    return;
                }
        }
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<const Waiter*> waiters_;
    LiveDesktopState state_;
};

// The desktop the program finds on Linux: the shell, the program itself and a game among a
// few running programs, the shell's desktop in front, and two monitors.
LiveDesktopState plausible_live_desktop();
