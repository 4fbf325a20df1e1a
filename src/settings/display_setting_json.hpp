// Display modes and settings as JSON; every member is required.
#pragma once
#include "base/json_record.hpp"
#include "settings/display_setting.hpp"

const RecordShape<Mode, 3>& record_shape(std::type_identity<Mode>);
const RecordShape<Setting, 2>& record_shape(std::type_identity<Setting>);

// Read as records are, with errors that name what was expected as "struct Mode" and
// "struct Setting", the names the front end's callers know them by.
ReadStatus read_value(const Json& v, Mode& out);
ReadStatus read_value(const Json& v, Setting& out);
