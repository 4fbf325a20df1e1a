/*
 * Answers with the JSON form of the record passed in, taking no lock itself.
 */
#include "ipc/answer.hpp"

#include "settings/config_json.hpp"

Answer reply_config(const Config& copy) { return json_value(copy); }
