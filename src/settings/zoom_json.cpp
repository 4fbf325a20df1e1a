#include "settings/zoom_json.hpp"

const RecordShape<Zoom, 6>& record_shape(std::type_identity<Zoom>) {
    static constexpr RecordShape<Zoom, 6> shape{
        Missing::TakeDefault,
        {
            member<&Zoom::enabled>("enabled"),
            member<&Zoom::key>("key"),
            member<&Zoom::toggle>("toggle"),
            member<&Zoom::level>("level"),
            member<&Zoom::only_in_game>("onlyInGame"),
            member<&Zoom::smooth>("smooth"),
        },
    };
    return shape;
}
