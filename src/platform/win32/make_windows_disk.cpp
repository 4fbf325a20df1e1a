#include "platform/windows_disk.hpp"
#include "platform/win32/environment.hpp"
#include "platform/win32/folder_reader.hpp"

std::expected<WindowsDisk, std::string> make_windows_disk() {
    return WindowsDisk{std::make_shared<Win32FolderReader>(), std::make_shared<Win32Environment>()};
}
