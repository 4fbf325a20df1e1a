/*
 * Converts looks to and from JSON through one table of fifteen members, and lays a partial update
 * over an existing look. The update works on the value tree: the base is written out, some keys
 * are replaced, and the result is read back.
 */
#include "settings/look_json.hpp"

const RecordShape<Look, 15>& record_shape(std::type_identity<Look>) {
    static constexpr RecordShape<Look, 15> shape{
        Missing::TakeDefault,
        {
            member<&Look::saturation>("saturation"),
            member<&Look::vibrance>("vibrance"),
            member<&Look::brightness>("brightness"),
            member<&Look::contrast>("contrast"),
            member<&Look::gamma>("gamma"),
            member<&Look::temperature>("temperature"),
            member<&Look::highlights>("highlights"),
            member<&Look::shadows>("shadows"),
            member<&Look::blacks>("blacks"),
            member<&Look::whites>("whites"),
            member<&Look::shadow_tint>("shadowTint"),
            member<&Look::highlight_tint>("highlightTint"),
            member<&Look::red>("red"),
            member<&Look::green>("green"),
            member<&Look::blue>("blue"),
        },
    };
    return shape;
}

ReadResult<Look> read_look(const Json& value) { return read_record(value, record_shape(std::type_identity<Look>{})); }

Json write_look_json(const Look& look) { return to_json_tree(look); }

Look look_from_value(const Json& request, const Look& base) {
    Json merged = write_look_json(base);
    // Other keys in the request are ignored: {"saturation": 150, "gamma": 80} changes the
    // saturation and leaves gamma as in base.
    for (const char* key : {"saturation", "vibrance", "brightness", "contrast"})
        if (auto it = request.find(key); it != request.end()) merged[key] = *it;
    // One bad value drops the whole update: with a text for "saturation", a good "contrast" beside
    // it is lost too. Nothing is clamped here.
    return read_look(merged).value_or(base);
}
