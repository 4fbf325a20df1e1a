// The program's log: "brivel-hueloft.log" in the "logs" folder of the data folder, one
// time-stamped line per call, rotated to "brivel-hueloft.old.log" once it has grown past
// 1,000,000 bytes.
#pragma once
#include <memory>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/environment.hpp"
#include "platform/files.hpp"

// The machine parts the log writes through, for the whole process. Start-up calls it before
// anything logs; tests call it with simulated parts. Until it is called, and while any part
// is missing, lines are dropped.
void install_log(std::shared_ptr<Files> files, std::shared_ptr<Environment> environment,
                 std::shared_ptr<Clock> clock);

// Appends "YYYY-MM-DD HH:MM:SS message\n" in local time; the message goes in unchanged, so one
// with line breaks spans several lines. Any thread, any time; never fails and never reports:
// a line that cannot be written is lost. Takes no lock of its callers, only its own.
void write_log_line(std::string_view message);
