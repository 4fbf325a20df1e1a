// Active as JSON: the payload of "active" and a member of the state snapshot.
#pragma once
#include <string>

#include "base/json_record.hpp"
#include "engine/active.hpp"

OrderedJson json_value(const LookSource& source);
OrderedJson json_value(const Active& active);
