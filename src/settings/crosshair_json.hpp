// Crosshair settings as JSON.
#pragma once
#include "base/json_record.hpp"
#include "settings/crosshair.hpp"

const RecordShape<Crosshair, 14>& record_shape(std::type_identity<Crosshair>);
