/*
 * Holds the one table that pairs the fourteen crosshair members with their JSON keys.
 */
#include "settings/crosshair_json.hpp"

// Keys are camel case where members use underscores, so only_in_game is "onlyInGame". A missing
// key takes the struct's default, for example 8 for "size"; the limits are applied separately by
// crosshair_in_range.
const RecordShape<Crosshair, 14>& record_shape(std::type_identity<Crosshair>) {
    static constexpr RecordShape<Crosshair, 14> shape{
        Missing::TakeDefault,
        {
            member<&Crosshair::enabled>("enabled"),
            member<&Crosshair::key>("key"),
            member<&Crosshair::only_in_game>("onlyInGame"),
            member<&Crosshair::style>("style"),
            member<&Crosshair::color>("color"),
            member<&Crosshair::size>("size"),
            member<&Crosshair::thickness>("thickness"),
            member<&Crosshair::gap>("gap"),
            member<&Crosshair::dot>("dot"),
            member<&Crosshair::outline>("outline"),
            member<&Crosshair::outline_color>("outlineColor"),
            member<&Crosshair::opacity>("opacity"),
            member<&Crosshair::offset_x>("offsetX"),
            member<&Crosshair::offset_y>("offsetY"),
        },
    };
    return shape;
}
