// Where the program keeps its settings and its log, and how paths inside it are formed.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "base/join_path.hpp"
#include "platform/environment.hpp"

// APPDATA joined with "Brivel Hueloft", or the temporary folder joined with it when APPDATA
// is not set. None when the machine reports neither: there is then nowhere to keep settings
// or a log, and the callers keep nothing rather than write into whatever folder the program
// happened to start in. Creates nothing; each call works the folder out anew.
std::optional<std::string> app_data_dir(Environment& environment);

// config.json inside the data folder.
std::string settings_path_in(std::string_view data_folder);
// The log's folder inside the data folder, and the log file inside that.
std::string log_folder_in(std::string_view data_folder);
std::string log_path_in(std::string_view data_folder);
