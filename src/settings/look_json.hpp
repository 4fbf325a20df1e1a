// A look's JSON: fifteen members in declared order, vibrance null when absent.
#pragma once
#include "base/json_record.hpp"
#include "settings/look.hpp"

const RecordShape<Look, 15>& record_shape(std::type_identity<Look>);

// Reads a look from a config.json value or a command argument; never clamps.
ReadResult<Look> read_look(const Json& value);

// The value-tree form, keys sorted.
Json write_look_json(const Look& look);

// The phone page's update: saturation, vibrance, brightness and contrast of `request`
// (an object) laid over `base`; when the result does not read, `base` comes back whole.
Look look_from_value(const Json& request, const Look& base);
