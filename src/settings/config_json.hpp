// The settings record as JSON: compact text for answers and events, indented text for
// config.json, and the sorted value tree for the state snapshot.
#pragma once
#include <string>
#include <string_view>

#include "base/json_record.hpp"
#include "settings/config.hpp"
#include "settings/crosshair_json.hpp"
#include "settings/dark_boost_json.hpp"
#include "settings/look_json.hpp"
#include "settings/zoom_json.hpp"

const RecordShape<GameLook, 3>& record_shape(std::type_identity<GameLook>);
const RecordShape<SavedLook, 2>& record_shape(std::type_identity<SavedLook>);
const RecordShape<Hotkeys, 3>& record_shape(std::type_identity<Hotkeys>);
const RecordShape<UiPrefs, 4>& record_shape(std::type_identity<UiPrefs>);
const RecordShape<Config, 11>& record_shape(std::type_identity<Config>);

// Appends the compact text of the whole record.
void write_config_json(const Config& config, std::string& out);
// Exactly what config.json holds.
std::string config_to_pretty_json(const Config& config);

// Reads config.json's text: one JSON value, a key given twice anywhere is an error.
ReadResult<Config> config_from_text(std::string_view text);
