// The system's raw keyboard and mouse input, which arrives whatever window is in front.
#pragma once
#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <variant>

// Windows' RAWKEYBOARD members as they arrive.
struct RawKeyboardRecord {
    uint16_t make_code = 0;
    uint16_t flags = 0;  // RI_KEY_BREAK 1: a release; RI_KEY_E0 2: the extended form
    uint16_t vkey = 0;
    friend bool operator==(const RawKeyboardRecord&, const RawKeyboardRecord&) = default;
};
// Windows' RAWMOUSE button flags: one down and one up bit for each of five buttons.
struct RawMouseRecord {
    uint16_t button_flags = 0;
    friend bool operator==(const RawMouseRecord&, const RawMouseRecord&) = default;
};
using RawInputRecord = std::variant<RawKeyboardRecord, RawMouseRecord>;

struct RawInputWindowFailed {
    friend bool operator==(const RawInputWindowFailed&, const RawInputWindowFailed&) = default;
};
struct RawInputRegisterFailed {
    std::string error;  // the system's sentence
    friend bool operator==(const RawInputRegisterFailed&, const RawInputRegisterFailed&) = default;
};
using RawInputFailure = std::variant<RawInputWindowFailed, RawInputRegisterFailed>;

class RawInput {
public:
    virtual ~RawInput() = default;
    // Runs on the calling thread: makes a hidden message-only window, registers the mouse
    // and the keyboard to it as input sinks (so input arrives while another program is in
    // front), calls `listening`, then hands every keyboard and mouse record to `record`
    // until the thread's message loop ends. Other kinds of record are not handed on. A
    // failure to start is the answer, and then neither callback is called.
    virtual std::expected<void, RawInputFailure> listen(const std::function<void()>& listening,
                                                        const std::function<void(const RawInputRecord&)>& record) = 0;
};
