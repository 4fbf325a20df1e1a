// Dark boost as JSON; the tint and the method are written by name.
#pragma once
#include "base/json_record.hpp"
#include "settings/dark_boost.hpp"

ReadStatus read_value(const Json& v, DarkTint& out);
ReadStatus read_value(const Json& v, BoostMethod& out);
OrderedJson json_value(DarkTint tint);
OrderedJson json_value(BoostMethod method);

const RecordShape<BoostLook, 4>& record_shape(std::type_identity<BoostLook>);
const RecordShape<BoostSetup, 2>& record_shape(std::type_identity<BoostSetup>);
const RecordShape<DarkBoost, 9>& record_shape(std::type_identity<DarkBoost>);
