#include "settings/display_setting_json.hpp"

const RecordShape<Mode, 3>& record_shape(std::type_identity<Mode>) {
    static constexpr RecordShape<Mode, 3> shape{
        Missing::Fail,
        {member<&Mode::width>("width"), member<&Mode::height>("height"), member<&Mode::hz>("hz")},
    };
    return shape;
}

const RecordShape<Setting, 2>& record_shape(std::type_identity<Setting>) {
    static constexpr RecordShape<Setting, 2> shape{
        Missing::Fail,
        {member<&Setting::mode>("mode"), member<&Setting::stretch>("stretch")},
    };
    return shape;
}

ReadResult<Setting> setting_from_value(const Json& value) {
    return read_record(value, record_shape(std::type_identity<Setting>{}));
}
