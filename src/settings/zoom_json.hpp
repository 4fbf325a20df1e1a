// Zoom settings as JSON.
#pragma once
#include "base/json_record.hpp"
#include "settings/zoom.hpp"

const RecordShape<Zoom, 6>& record_shape(std::type_identity<Zoom>);
