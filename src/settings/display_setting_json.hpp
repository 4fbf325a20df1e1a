// Display modes and settings as JSON; every member is required.
#pragma once
#include "settings/display_setting.hpp"
#include "settings/json_record.hpp"

const RecordShape<Mode, 3>& record_shape(std::type_identity<Mode>);
const RecordShape<Setting, 2>& record_shape(std::type_identity<Setting>);

ReadResult<Setting> setting_from_value(const Json& value);
