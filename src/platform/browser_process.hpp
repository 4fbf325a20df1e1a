// What each platform does for a browser window: start the browser's process, ask it to end
// or end it, wait for its end, and carry window operations to it. The life cycle around
// that (the watch for its end, who ended it, how long an end may take) is the same on every
// platform and lives beside the launcher.
#pragma once
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/browser_window.hpp"
#include "platform/environment.hpp"

class BrowserProcess {
public:
    // Only after release(), or when the process was never started.
    virtual ~BrowserProcess() = default;
    virtual uint32_t id() const = 0;
    // Blocks until the process has ended, without giving its id back to the system (it is
    // not reaped, its handle stays open); answers whether it ended with code 0.
    virtual bool wait_for_exit() = 0;
    // After its end: the id goes back to the system.
    virtual void release() = 0;
    // Asks the browser to end, as a user would, so that it leaves its profile tidy; false
    // when there is no way to ask it yet (it has no window).
    virtual bool ask_to_end() = 0;
    virtual void end_now() = 0;
    // A platform that cannot hide another program's window hides it by ending the browser.
    virtual bool hides_by_ending() const = 0;
    virtual std::expected<void, std::string> apply(WindowOp op) = 0;
};

// Starts `program` on the page; the error is the system's sentence.
std::expected<std::unique_ptr<BrowserProcess>, std::string> start_browser_process(const std::string& program,
                                                                                 const BrowserPage& page);

// The first of Edge and Chromium that the machine has installed; none when it has neither.
std::optional<std::string> installed_browser(Environment& environment);

// The folders of a search path such as PATH, in order, with its empty entries left out.
std::vector<std::string> path_folders(std::string_view path, char separator);
