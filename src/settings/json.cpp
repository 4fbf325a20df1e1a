#include "settings/json.hpp"

#include "settings/concat.hpp"

#include <vector>

namespace {

// Builds the value tree from the parser's events, so that repeated keys and the depth of
// nesting can be seen while parsing.
class TreeBuilder {
public:
    explicit TreeBuilder(RepeatedKeys repeated) : repeated_(repeated) {}

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool b) { return put(Json(b)); }
    bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return put(Json(v)); }
    bool string(Json::string_t& s) { return put(Json(std::move(s))); }
    bool binary(Json::binary_t&) { return false; }  // text never holds binary values

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }

    bool key(Json::string_t& key) {
        Level& top = levels_.back();
        auto& members = top.value->get_ref<Json::object_t&>();
        auto [it, inserted] = members.try_emplace(key);
        if (!inserted) top.repeated.push_back(key);
        slot_ = &it->second;
        return true;
    }

    bool end_object() {
        Level& top = levels_.back();
        if (repeated_ == RepeatedKeys::Fail)
            for (const auto& key : top.repeated) (*top.value)[key] = Json(Json::value_t::discarded);
        levels_.pop_back();
        return true;
    }

    bool end_array() {
        levels_.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        // The library prefixes its messages with an id in brackets that means nothing to a reader.
        std::string_view what = e.what();
        if (auto end = what.find("] "); what.starts_with("[json.exception") && end != what.npos)
            what.remove_prefix(end + 2);
        error_ = what;
        return false;
    }

    Json take_root() { return std::move(root_); }
    const std::string& error() const { return error_; }

private:
    struct Level {
        Json* value;
        std::vector<std::string> repeated;
    };

    // Containers on the stack stay put while they are open: nothing is appended to their
    // parent until they close, and object members live in map nodes.
    Json* place(Json&& v) {
        if (levels_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *levels_.back().value;
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }

    bool put(Json&& v) {
        place(std::move(v));
        return true;
    }

    bool open(Json&& container) {
        if (levels_.size() >= max_json_depth) {
            error_ = concat("the JSON is nested deeper than ", max_json_depth, " levels");
            return false;
        }
        levels_.push_back({place(std::move(container)), {}});
        return true;
    }

    RepeatedKeys repeated_;
    Json root_;
    std::vector<Level> levels_;
    Json* slot_ = nullptr;
    std::string error_;
};

}  // namespace

std::expected<Json, std::string> parse_json(std::string_view text, RepeatedKeys repeated) {
    if (text.starts_with("\xEF\xBB\xBF")) return std::unexpected("the text starts with a byte-order mark");
    TreeBuilder builder(repeated);
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, true, false))
        return std::unexpected(builder.error());
    return builder.take_root();
}
