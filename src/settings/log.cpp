#include "settings/log.hpp"

#include <cstdint>
#include <cstdio>

#include "base/concat.hpp"
#include "base/guarded.hpp"
#include "settings/data_folder.hpp"

namespace {
constexpr uint64_t rotation_limit = 1'000'000;

struct LogParts {
    std::shared_ptr<Files> files;
    std::shared_ptr<Environment> environment;
    std::shared_ptr<Clock> clock;
};

// Never destroyed: worker threads may still log while the process ends.
Guarded<LogParts>& sink() {
    static auto* const log = new Guarded<LogParts>;
    return *log;
}

std::string time_stamp(const LocalTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}
}  // namespace

void install_log(std::shared_ptr<Files> files, std::shared_ptr<Environment> environment,
                 std::shared_ptr<Clock> clock) {
    sink().with([&](LogParts& log) { log = {std::move(files), std::move(environment), std::move(clock)}; });
}

void write_log_line(std::string_view message) {
    // One line at a time across the process: two writers that both found the file full
    // would otherwise both rotate it, the second moving the fresh file over the old log.
    sink().with([&](const LogParts& log) {
        if (!log.files || !log.environment || !log.clock) return;
        const auto data_dir = app_data_dir(*log.environment);
        if (!data_dir) return;

        const std::string folder = log_folder_in(*data_dir);
        log.files->create_dirs(folder);
        const std::string current = log_path_in(*data_dir);
        // A file that cannot be rotated keeps growing, and the next line tries again.
        if (const auto size = log.files->file_size(current); size && *size > rotation_limit)
            log.files->rename_replace(current, join_path(folder, "brivel-hueloft.old.log"));
        log.files->append_shared(current, concat(time_stamp(log.clock->local_time()), ' ', message, '\n'));
    });
}
