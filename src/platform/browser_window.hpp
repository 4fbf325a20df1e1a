// A page shown in a browser window of its own: Edge's or Chromium's app mode, started as a
// separate process on an address of the page host.
#pragma once
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment.hpp"
#include "platform/own_processes.hpp"

struct BrowserPage {
    std::string url;
    std::string profile_folder;  // the browser's own data for this window, kept apart from the user's
    int width = 0;               // logical pixels
    int height = 0;
    bool centered = false;
};

struct WindowPosition {
    int x = 0;
    int y = 0;
};

enum class WindowOp { show, hide, unminimize, minimize, toggle_maximize, focus, start_dragging };

// How a browser that ended by itself ended.
enum class BrowserEnd {
    closed,  // the user closed its window
    failed,  // it ended with an error or as soon as it started: no window served the page
};

class BrowserWindow {
public:
    // Ends the browser, waiting (a few seconds at most) until it has ended; the close
    // callback is not called for that.
    virtual ~BrowserWindow() = default;
    // False once the browser has ended, by itself or by hide() on a platform that can only
    // hide a browser window by ending it. Such a hide asks the browser to end and returns
    // at once; the destructor waits for the end.
    virtual bool is_open() = 0;
    virtual std::expected<void, std::string> apply(WindowOp op) = 0;
};

class BrowserLauncher {
public:
    virtual ~BrowserLauncher() = default;
    // Starts the browser on the page. `on_ended` is called, on a thread of the platform's,
    // when the browser ends by itself.
    virtual std::expected<std::unique_ptr<BrowserWindow>, std::string> open(
        const BrowserPage& page, std::function<void(BrowserEnd)> on_ended) = 0;

    // The browsers it started that have not ended yet: each is listed from its start until
    // it has ended, and no longer.
    std::shared_ptr<const OwnProcesses> processes() const { return processes_; }

protected:
    const std::shared_ptr<OwnProcesses> processes_ = std::make_shared<OwnProcesses>();
};

// The browser named by BRIVEL_BROWSER (a program's path, or "none" for no browser), else
// the first of Edge and Chromium that the machine has; none when there is no browser.
std::optional<std::string> find_browser(Environment& environment);

// Starts `program` for each window, on every platform with the same life cycle.
std::shared_ptr<BrowserLauncher> make_browser_launcher(std::string program);

// The browser's arguments after its program: an app-mode window on the page with a profile
// of its own. Nothing in them loosens the browser's security.
std::vector<std::string> app_mode_arguments(const BrowserPage& page, std::optional<WindowPosition> position);
