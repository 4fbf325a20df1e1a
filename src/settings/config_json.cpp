/*
 * Ties the settings records to their JSON keys and moves a whole Config between struct and text.
 * Each record_shape overload hands out one constant table of members and key names, and the Config
 * table reaches records that have tables of their own, here or in the included JSON headers.
 * Reading parses the text into a value tree first and then matches that tree against the Config
 * table.
 */
#include "settings/config_json.hpp"

// Missing::Fail makes all three keys required: an entry with "exe" and "name" but no "look" is
// refused, not given a default look.
const RecordShape<GameLook, 3>& record_shape(std::type_identity<GameLook>) {
    static constexpr RecordShape<GameLook, 3> shape{
        Missing::Fail,
        {member<&GameLook::exe>("exe"), member<&GameLook::name>("name"), member<&GameLook::look>("look")},
    };
    return shape;
}

const RecordShape<SavedLook, 2>& record_shape(std::type_identity<SavedLook>) {
    static constexpr RecordShape<SavedLook, 2> shape{
        Missing::Fail,
        {member<&SavedLook::name>("name"), member<&SavedLook::look>("look")},
    };
    return shape;
}

const RecordShape<Hotkeys, 3>& record_shape(std::type_identity<Hotkeys>) {
    static constexpr RecordShape<Hotkeys, 3> shape{
        Missing::TakeDefault,
        {member<&Hotkeys::pause>("pause"), member<&Hotkeys::compare>("compare"), member<&Hotkeys::hide>("hide")},
    };
    return shape;
}

const RecordShape<UiPrefs, 4>& record_shape(std::type_identity<UiPrefs>) {
    static constexpr RecordShape<UiPrefs, 4> shape{
        Missing::TakeDefault,
        {
            member<&UiPrefs::accent>("accent"),
            member<&UiPrefs::start_page>("startPage"),
            member<&UiPrefs::close_to_tray>("closeToTray"),
            member<&UiPrefs::compact>("compact"),
        },
    };
    return shape;
}

// Text without "zoom" still reads, with that member at its default. The count 11 is part of the
// type, so a new member changes it here and in the header.
const RecordShape<Config, 11>& record_shape(std::type_identity<Config>) {
    static constexpr RecordShape<Config, 11> shape{
        Missing::TakeDefault,
        {
            member<&Config::enabled>("enabled"),
            member<&Config::auto_switch>("autoSwitch"),
            member<&Config::default_look>("defaultLook"),
            member<&Config::games>("games"),
            member<&Config::saved>("saved"),
            member<&Config::tray_hint_shown>("trayHintShown"),
            member<&Config::dark_boost>("darkBoost"),
            member<&Config::zoom>("zoom"),
            member<&Config::crosshair>("crosshair"),
            member<&Config::hotkeys>("hotkeys"),
            member<&Config::ui>("ui"),
        },
    };
    return shape;
}

void write_config_json(const Config& config, std::string& out) { out += to_compact_json(config); }

std::string config_to_pretty_json(const Config& config) { return to_pretty_json(config); }

ReadResult<Config> config_from_text(std::string_view text) {
    // A repeated key does not stop the parse: it arrives as a discarded value, which read_record
    // refuses when it knows the key.
    auto value = parse_json(text, RepeatedKeys::Fail);
    if (!value) return std::unexpected(value.error().what);
    return read_record(*value, record_shape(std::type_identity<Config>{}));
}
