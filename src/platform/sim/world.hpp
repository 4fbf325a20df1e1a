// The simulated machine: displays with gamma ramps, the magnifier's colour effect and zoom,
// and an NVIDIA driver, each scripted to behave (or refuse) as a test needs. A test that
// asks for it gets every call the program makes to them, in order, in the world's record.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/guarded.hpp"
#include "platform/color_effect.hpp"
#include "platform/gamma_ramps.hpp"
#include "platform/sim/call_record.hpp"
#include "platform/sim/display_world.hpp"
#include "platform/vibrance_driver.hpp"

// Entry i is 65535 × (i/255)^gamma, rounded: gamma 1 is the straight ramp 257 × i.
Ramp gamma_ramp(double gamma = 1.0);

struct SimDisplay {
    std::string device;          // GDI name, e.g. \\.\DISPLAY1
    Ramp start = gamma_ramp();   // its ramp before the program starts
    bool readable = true;        // false: Windows won't read its ramp
    // Refuses a ramp with any entry further than this from `start`; none accepts every ramp.
    // A weaker tone curve strays less, so a limit between two strengths' ramps makes the
    // display take only the weaker one.
    std::optional<uint16_t> max_stray;
    SimDisplayModes modes;
};

struct SimNvDisplay {
    std::optional<std::string> name;  // none: the driver's name function fails for it
    uint32_t min = 0;                 // the levels the driver accepts
    uint32_t max = 63;
    uint32_t level = 0;               // its level before the program starts
    NvStatus read_status = 0;         // not 0: reading its vibrance fails with this status
    NvStatus set_status = 0;          // not 0: setting a level fails with this status
};

// What answers a level outside min..max.
inline constexpr NvStatus sim_level_out_of_range = -5;

struct SimNvidia {
    bool query_interface = true;             // false: the library has no entry point
    std::vector<uint32_t> missing_functions; // interface ids the library doesn't know
    NvStatus init_status = 0;
    std::vector<SimNvDisplay> displays;      // in the driver's order; handle = position + 1
};

struct SimMachine {
    std::vector<SimDisplay> displays;
    ScreenSize screen{1920, 1080};
    std::optional<WinError> effect_init_error;  // the magnifier doesn't start
    std::optional<WinError> effect_error;       // every colour effect is refused
    std::optional<WinError> transform_error;    // every zoom is refused
    std::optional<SimNvidia> nvidia;            // none: no driver library
};

struct ZoomTransform {
    float level = 1.0f;
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const ZoomTransform&, const ZoomTransform&) = default;
};

// The record: one entry for each call that reached the simulated Windows or driver, with
// whether it was accepted.
struct RampWrite {
    std::string device;
    Ramp ramp;
    bool accepted;
    friend bool operator==(const RampWrite&, const RampWrite&) = default;
};
struct EffectStart {
    bool accepted;
    friend bool operator==(const EffectStart&, const EffectStart&) = default;
};
struct EffectWrite {
    std::array<float, 25> matrix;
    bool accepted;
    friend bool operator==(const EffectWrite&, const EffectWrite&) = default;
};
struct TransformWrite {
    ZoomTransform transform;
    bool accepted;
    friend bool operator==(const TransformWrite&, const TransformWrite&) = default;
};
struct EffectStop {
    friend bool operator==(const EffectStop&, const EffectStop&) = default;
};
struct VibranceWrite {
    std::size_t display;  // position in SimNvidia::displays
    uint32_t level;
    bool accepted;
    friend bool operator==(const VibranceWrite&, const VibranceWrite&) = default;
};
using SimEvent = std::variant<RampWrite, EffectStart, EffectWrite, TransformWrite, EffectStop, VibranceWrite,
                              ModeChange, DeviceInfoSet>;

// What the screen shows now.
struct SimScreen {
    struct Display {
        std::string device;
        Ramp ramp;
        SimModeShown shown;
        friend bool operator==(const Display&, const Display&) = default;
    };
    struct Vibrance {
        std::optional<std::string> name;
        uint32_t level;
        friend bool operator==(const Vibrance&, const Vibrance&) = default;
    };
    std::vector<Display> displays;
    std::optional<std::array<float, 25>> color_effect;  // none: no effect set
    ZoomTransform transform;
    std::vector<Vibrance> vibrance;
    friend bool operator==(const SimScreen&, const SimScreen&) = default;
};

struct SimState {
    // A test may change how the machine behaves while the program runs, but not how many
    // displays it has: the lists below run beside its lists.
    SimMachine machine;
    std::vector<Ramp> ramps;                     // on screen, one per machine.displays entry
    std::vector<SimModeState> modes;             // one per machine.displays entry
    bool effect_started = false;
    std::optional<std::array<float, 25>> effect;
    ZoomTransform transform;
    bool driver_loaded = false;
    std::vector<uint32_t> vibrance;              // one per machine.nvidia->displays entry
    CallLog<SimEvent> record;                    // each simulated part notes every call here
};

SimScreen screen_of(const SimState&);

class SimWorld {
public:
    explicit SimWorld(SimMachine machine, CallRecord record = CallRecord::dropped);

    // Runs `act` on the world under its lock and answers what `act` answers. When a
    // watcher is set and the screen changed, the watcher sees the new screen before the
    // lock is let go, so it sees every change in order; inside a change (below), once the
    // change ends.
    template <class Act>
    auto with(Act&& act) {
        return world_.with([&](Held& held) {
            if constexpr (std::is_void_v<std::invoke_result_t<Act, SimState&>>) {
                act(held.state);
                held.tell_watcher();
            } else {
                auto answer = act(held.state);
                held.tell_watcher();
                return answer;
            }
        });
    }

    // The calls between these make one change to the screen, which the watcher sees once,
    // after its last call. Changes may nest; the outermost one counts.
    void begin_change();
    void end_change();

    SimScreen screen() const;
    // Empty unless the world was made to keep its record.
    std::vector<SimEvent> events() const;
    // `watcher` sees the screen now and after every change from here on. It runs under the
    // world's lock, so it must not call the world.
    void watch(std::function<void(const SimScreen&)> watcher);

private:
    struct Held {
        SimState state;
        int open_changes = 0;
        std::function<void(const SimScreen&)> watcher;
        SimScreen watched;  // what the watcher saw last

        // Tells the watcher the screen when it differs from the one the watcher saw last.
        void tell_watcher();
    };
    Guarded<Held> world_;
};
