/*
 * Builds the JSON of the active state as objects whose keys are filled in a fixed order, with the
 * source nested as an object that a "kind" string tells apart.
 */
#include "engine/active_json.hpp"

#include "settings/look_json.hpp"

namespace {

struct SourceJson {
    OrderedJson operator()(const PausedSource&) const { return kind("paused"); }
    OrderedJson operator()(const DefaultSource&) const { return kind("default"); }
    // The one source that carries more than its kind, as in
    // {"kind":"game","exe":"a.exe","name":"A"}.
    OrderedJson operator()(const GameSource& game) const {
        OrderedJson o = kind("game");
        o["exe"] = game.exe;
        o["name"] = game.name;
        return o;
    }
    OrderedJson operator()(const EditingSource&) const { return kind("editing"); }
    OrderedJson operator()(const CompareSource&) const { return kind("compare"); }

    static OrderedJson kind(const char* name) {
        OrderedJson o = OrderedJson::object();
        o["kind"] = name;
        return o;
    }
};

}  // namespace

// std::visit needs an overload for every alternative, so a source added to the variant without one
// in SourceJson does not compile.
OrderedJson json_value(const LookSource& source) { return std::visit(SourceJson{}, source); }

OrderedJson json_value(const Active& active) {
    OrderedJson o = OrderedJson::object();
    o["look"] = json_value(active.look);
    o["source"] = json_value(active.source);
    o["foreground"] = json_value(active.foreground);
    o["boost"] = json_value(active.boost);
    o["zoom"] = json_value(active.zoom);
    o["exclusive"] = json_value(active.exclusive);
    return o;
}
