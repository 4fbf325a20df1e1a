/*
 * Forms the paths of the data folder, the settings file and the log by joining names, without
 * touching the disk.
 */
#include "settings/data_folder.hpp"

std::optional<std::string> app_data_dir(Environment& environment) {
    auto base = environment.env("APPDATA");
    if (!base) base = environment.temp_dir();
    if (!base) return std::nullopt;
    return join_path(*base, "Brivel Hueloft");
}

std::string settings_path_in(std::string_view data_folder) { return join_path(data_folder, "config.json"); }
std::string log_folder_in(std::string_view data_folder) { return join_path(data_folder, "logs"); }
// Built on log_folder_in, so the log file follows when the folder's name changes.
std::string log_path_in(std::string_view data_folder) { return join_path(log_folder_in(data_folder), "brivel-hueloft.log"); }
