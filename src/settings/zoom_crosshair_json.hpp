// Zoom and crosshair settings as JSON.
#pragma once
#include "base/json_record.hpp"
#include "settings/crosshair.hpp"
#include "settings/zoom.hpp"

const RecordShape<Zoom, 6>& record_shape(std::type_identity<Zoom>);
const RecordShape<Crosshair, 14>& record_shape(std::type_identity<Crosshair>);

// The arguments of set_zoom and set_crosshair, as read; not yet brought into range.
ReadResult<Zoom> zoom_from_value(const Json& value);
ReadResult<Crosshair> crosshair_from_value(const Json& value);
