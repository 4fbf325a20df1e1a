#include "platform/win32/raw_input.hpp"

#include <windows.h>

#include <optional>

#include "platform/os_error_text.hpp"
#include "platform/win32/handle.hpp"

namespace {

constexpr wchar_t raw_input_class[] = L"BrivelRawInput";
using RecordHandler = std::function<void(const RawInputRecord&)>;

// The header and the larger of the mouse and keyboard records: 48 bytes on 64-bit Windows.
// A bigger record (a HID device's) doesn't fit and is dropped.
std::optional<RawInputRecord> read_record(LPARAM lparam) {
    RAWINPUT input{};
    UINT size = sizeof input;
    const UINT got =
        GetRawInputData(reinterpret_cast<HRAWINPUT>(lparam), RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER));
    if (got == 0 || got == static_cast<UINT>(-1)) return std::nullopt;
    switch (input.header.dwType) {
        case RIM_TYPEKEYBOARD:
            return RawKeyboardRecord{input.data.keyboard.MakeCode, input.data.keyboard.Flags, input.data.keyboard.VKey};
        case RIM_TYPEMOUSE: return RawMouseRecord{input.data.mouse.usButtonFlags};
        default: return std::nullopt;
    }
}

LRESULT CALLBACK raw_input_wndproc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INPUT) {
        const auto* handler = reinterpret_cast<const RecordHandler*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (handler) {
            if (const auto record = read_record(lparam)) (*handler)(*record);
        }
    }
    // WM_INPUT too: Windows frees the input's data in its default handling.
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

using OwnedWindow = Owned<&DestroyWindow>;

}  // namespace

std::expected<void, RawInputFailure> Win32RawInput::listen(const std::function<void()>& listening,
                                                           const RecordHandler& record) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = &raw_input_wndproc;
    window_class.hInstance = instance;
    window_class.lpszClassName = raw_input_class;
    // Already registered by an earlier listener is as good as registered now.
    RegisterClassW(&window_class);
    const OwnedWindow window(CreateWindowExW(0, raw_input_class, raw_input_class, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                             nullptr, instance, nullptr));
    if (!window) return std::unexpected(RawInputWindowFailed{});
    SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&record));

    // Mouse, then keyboard; as input sinks, so that input comes while another program is in front.
    const RAWINPUTDEVICE devices[2] = {
        {1, 2, RIDEV_INPUTSINK, window.get()},
        {1, 6, RIDEV_INPUTSINK, window.get()},
    };
    static_assert(sizeof(RAWINPUTDEVICE) == 16);
    if (!RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE)))
        return std::unexpected(RawInputRegisterFailed{os_error_sentence(GetLastError())});
    listening();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return {};
}
