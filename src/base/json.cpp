#include "base/json.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/concat.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"

namespace {

// Text never holds binary values, so the tree marks an unreadable value with one: its bytes
// are the token, its subtype says why it cannot be read.
enum class Unreadable : std::uint8_t { Number = 1, String = 2 };
constexpr std::size_t longest_kept_token = 40;

Json unreadable(Unreadable why, std::string_view token) {
    const std::string kept = cut_to_bytes(token, longest_kept_token);
    return Json::binary(Json::binary_t::container_type(kept.begin(), kept.end()), static_cast<std::uint8_t>(why));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_high_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// A reader of RFC 8259 text, byte by byte, building the value tree as it goes. Each
// container is read by a call of its own, at most max_json_depth calls deep.
class Reader {
public:
    Reader(std::string_view text, RepeatedKeys repeated) : text_(text), repeated_(repeated) {}

    std::expected<Json, JsonError> document() {
        Json root = value(0);
        if (!error_) {
            skip_space();
            if (pos_ != text_.size()) fail("something follows the value");
        }
        if (error_) return std::unexpected(std::move(*error_));
        return root;
    }

private:
    // Every reading step answers null once it has failed; the first failure is the one kept.
    Json fail(std::string_view what, JsonError::Kind kind = JsonError::Kind::Malformed) {
        if (!error_) error_ = JsonError{kind, concat("byte ", pos_, ": ", what)};
        return nullptr;
    }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    bool take(char c) {
        if (at_end() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void skip_space() {
        while (!at_end() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    Json value(std::size_t depth) {
        skip_space();
        if (at_end()) return fail("a value is missing");
        const char c = text_[pos_];
        if (c == '{') return object(depth);
        if (c == '[') return array(depth);
        if (c == '"') return string_value();
        if (c == '-' || is_digit(c)) return number();
        if (c == 't') return literal("true", true);
        if (c == 'f') return literal("false", false);
        if (c == 'n') return literal("null", nullptr);
        return fail("no value starts with this byte");
    }

    Json literal(std::string_view word, Json meaning) {
        if (text_.substr(pos_, word.size()) != word) return fail("no value starts this way");
        pos_ += word.size();
        return meaning;
    }

    // `depth` is the number of containers around this one.
    bool open(std::size_t depth) {
        if (depth >= max_json_depth) {
            fail(concat("the JSON is nested deeper than ", max_json_depth, " levels"), JsonError::Kind::TooDeep);
            return false;
        }
        ++pos_;  // the opening bracket
        skip_space();
        return true;
    }

    Json array(std::size_t depth) {
        if (!open(depth)) return nullptr;
        Json result = Json::array();
        if (take(']')) return result;
        for (;;) {
            Json element = value(depth + 1);
            if (error_) return nullptr;
            result.push_back(std::move(element));
            skip_space();
            if (take(']')) return result;
            if (!take(',')) return fail("expected , or ] after an element");
        }
    }

    Json object(std::size_t depth) {
        if (!open(depth)) return nullptr;
        Json result = Json::object();
        auto& members = result.get_ref<Json::object_t&>();
        std::vector<std::string> repeated;
        if (take('}')) return result;
        for (;;) {
            skip_space();
            if (peek() != '"') return fail("expected a key in double quotes");
            auto key = string_text();
            if (!key) return nullptr;
            skip_space();
            if (!take(':')) return fail("expected : after a key");
            Json member = value(depth + 1);
            if (error_) return nullptr;
            // A key given twice keeps the last value.
            auto [it, inserted] = members.insert_or_assign(std::move(key->text), std::move(member));
            if (!inserted && repeated_ == RepeatedKeys::Fail) repeated.push_back(it->first);
            skip_space();
            if (take('}')) break;
            if (!take(',')) return fail("expected , or } after a member");
        }
        for (const std::string& key : repeated) members[key] = Json(Json::value_t::discarded);
        return result;
    }

    Json number() {
        const std::size_t start = pos_;
        take('-');
        if (!take('0')) {
            if (!is_digit(peek())) return fail("a number needs a digit here");
            while (is_digit(peek())) ++pos_;
        }
        bool integer = true;
        if (take('.')) {
            integer = false;
            if (!is_digit(peek())) return fail("a number needs a digit after its point");
            while (is_digit(peek())) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            integer = false;
            ++pos_;
            if (!take('+')) take('-');
            if (!is_digit(peek())) return fail("a number needs a digit in its exponent");
            while (is_digit(peek())) ++pos_;
        }
        const std::string_view token = text_.substr(start, pos_ - start);
        const char* first = token.data();
        const char* last = first + token.size();
        // An integer too large for 64 bits is read as a float, as big integers are by most readers.
        if (integer && token.front() == '-') {
            Json::number_integer_t n = 0;
            if (std::from_chars(first, last, n).ec == std::errc{}) return n;
        } else if (integer) {
            Json::number_unsigned_t n = 0;
            if (std::from_chars(first, last, n).ec == std::errc{}) return n;
        }
        double d = 0;
        if (std::from_chars(first, last, d).ec == std::errc{}) return d;
        // Out of range: a number too close to zero reads as the nearest double (zero), as
        // every reader takes it; only one beyond the largest double is unreadable.
        d = std::strtod(std::string(token).c_str(), nullptr);
        if (std::isfinite(d)) return d;
        return unreadable(Unreadable::Number, token);
    }

    Json string_value() {
        const std::size_t start = pos_;
        auto read = string_text();
        if (!read) return nullptr;
        if (read->lone_surrogate) return unreadable(Unreadable::String, text_.substr(start, pos_ - start));
        return std::move(read->text);
    }

    struct StringText {
        std::string text;
        bool lone_surrogate = false;  // one was read, and U+FFFD stands in its place
    };

    // The string token at the opening quote.
    std::optional<StringText> string_text() {
        ++pos_;
        StringText out;
        for (;;) {
            if (at_end()) {
                fail("a string is not closed");
                return std::nullopt;
            }
            const auto byte = static_cast<unsigned char>(text_[pos_]);
            if (byte == '"') {
                ++pos_;
                return out;
            }
            if (byte < 0x20) {
                fail("a control character must be escaped in a string");
                return std::nullopt;
            }
            if (byte == '\\') {
                if (!escape(out)) return std::nullopt;
                continue;
            }
            if (byte < 0x80) {
                out.text += static_cast<char>(byte);
                ++pos_;
                continue;
            }
            const Utf8Step step = read_utf8(text_, pos_);
            if (!step.valid) {
                fail("a string holds bytes that are not UTF-8");
                return std::nullopt;
            }
            out.text.append(text_.substr(pos_, step.length));
            pos_ += step.length;
        }
    }

    // The escape at the backslash.
    bool escape(StringText& out) {
        ++pos_;
        const char c = peek();
        ++pos_;
        switch (c) {
        case '"': out.text += '"'; return true;
        case '\\': out.text += '\\'; return true;
        case '/': out.text += '/'; return true;
        case 'b': out.text += '\b'; return true;
        case 'f': out.text += '\f'; return true;
        case 'n': out.text += '\n'; return true;
        case 'r': out.text += '\r'; return true;
        case 't': out.text += '\t'; return true;
        case 'u': break;
        default: fail("no such escape"); return false;
        }
        auto unit = code_unit();
        if (!unit) return false;
        char32_t scalar = *unit;
        if (is_high_surrogate(scalar) && text_.substr(pos_, 2) == "\\u") {
            const std::size_t after_high = pos_;
            pos_ += 2;
            auto low = code_unit();
            if (!low) return false;
            if (is_low_surrogate(*low)) scalar = 0x10000 + ((scalar - 0xD800) << 10) + (*low - 0xDC00);
            else pos_ = after_high;  // read again on its own
        }
        if (is_high_surrogate(scalar) || is_low_surrogate(scalar)) out.lone_surrogate = true;
        append_utf8(out.text, scalar);  // a lone surrogate becomes U+FFFD
        return true;
    }

    // The four hex digits of a \u escape.
    std::optional<char32_t> code_unit() {
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hex_value(peek());
            if (digit < 0) {
                fail("a \\u escape needs four hex digits");
                return std::nullopt;
            }
            unit = unit * 16 + static_cast<char32_t>(digit);
            ++pos_;
        }
        return unit;
    }

    std::string_view text_;
    RepeatedKeys repeated_;
    std::size_t pos_ = 0;
    std::optional<JsonError> error_;
};

}  // namespace

std::expected<Json, JsonError> parse_json(std::string_view text, RepeatedKeys repeated) {
    return Reader(text, repeated).document();
}

bool is_unreadable(const Json& value) { return value.is_binary(); }

std::string describe_unreadable(const Json& value) {
    const auto& bytes = value.get_binary();
    const std::string token(bytes.begin(), bytes.end());
    const bool number = bytes.has_subtype() && bytes.subtype() == static_cast<std::uint8_t>(Unreadable::Number);
    return token + (number ? " (out of range)" : " (a lone surrogate)");
}
