// The calls a simulated part receives, in order, for the test that reads them. The program
// running on the simulated machine keeps none: hours of previews, each with a ramp per
// display, or a crosshair shown again every second, would pile up in its memory.
#pragma once
#include <utility>
#include <variant>
#include <vector>

enum class CallRecord { dropped, kept };

// `Call` is a variant of the kinds of call.
template <class Call> struct CallLog {
    bool keeps = false;
    std::vector<Call> calls;

    template <class Kind> void add(Kind call) {
        if (keeps) calls.emplace_back(std::in_place_type<Kind>, std::move(call));
    }
};
