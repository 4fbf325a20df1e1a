// Zoom settings as JSON.
#pragma once
#include "base/json_record.hpp"
#include "settings/zoom.hpp"

const RecordShape<Zoom, 6>& record_shape(std::type_identity<Zoom>);

// The argument of set_zoom, as read; not yet brought into range.
ReadResult<Zoom> zoom_from_value(const Json& value);
