// Active as JSON: the payload of "active" and a member of the state snapshot.
#pragma once
#include <string>

#include "engine/active.hpp"
#include "settings/json_record.hpp"

OrderedJson json_value(const LookSource& source);
OrderedJson json_value(const Active& active);
