/*
 * Turns JSON text into a Json value and a Json value back into text. For reading, Json::parse
 * sanitizes the text and hands it to nlohmann's event parser, which calls JsonBuilder for each
 * token; the builder keeps a stack of open containers and moves each finished one into its parent
 * until the outermost becomes the root. An event that returns false stops the parser, and the
 * builder's message goes back to the caller. For writing, Json::dump lets JsonWriter walk the
 * value recursively and append to one string.
 */
#include "base/json.h"
#include "base/strings.h"
#include "base/utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace base {

/// Grows a Json from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonBuilder(std::size_t length) : size(length) {}

    Json root;
    std::string error;
    /// Of the text, which the parser reads one byte past when it ends too soon.
    std::size_t size;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    // JSON text has no binary values; the event exists for nlohmann's binary formats.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // The parser reports integers without a minus sign here. One above 9223372036854775807 does
    // not fit the signed type and becomes a double, so 18446744073709551615 is held as about
    // 1.8e19 and loses its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }

    bool key(std::string& name) override {
        Level& level = m_levels.back();
        // A repeated key keeps its first place and takes its last value: {"a":1,"b":2,"a":3} gives
        // a = 3, then b = 2. The map copies the name, so it can still be moved into the node
        // below.
        const auto [place, isNew] = level.places.try_emplace(name, level.node.m_keys.size());
        if (isNew) {
            level.node.m_keys.push_back(std::move(name));
            // An empty value holds the slot, so that keys and values stay equally long until the
            // value's own event fills it.
            level.node.m_values.emplace_back();
        }
        level.current = place->second;
        return true;
    }

    // The parser's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& problem) override {
        constexpr int kNumberOverflow = 406;
        // A number such as 1e999 is well formed but fits no double. For a text cut short, such as
        // the 5 bytes {"a": the parser fails at byte 6, and 6 > 5 tells this case from a wrong
        // character within the text.
        if (problem.id == kNumberOverflow)
            error = fmt::format("a number too large to hold at byte {}", position);
        else if (position > size)
            error = fmt::format("the JSON ends after {} bytes, before it is complete", size);
        else
            error = fmt::format("malformed JSON at byte {}", position);
        return false;
    }

private:
    // Copying, comparing and freeing a value recurse, so a hostile text must not nest without end.
    static constexpr std::size_t kMaxDepth = 128;

    // One container that is still open. For an object, `places` finds a key's index and `current`
    // is the slot that the next value fills; an array uses neither.
    struct Level {
        Json node;
        std::unordered_map<std::string, std::size_t> places;
        std::size_t current = 0;
    };

    // Puts a finished value where it belongs: the root when nothing is open, the end of an open
    // array, or the slot that key() chose last. The grammar puts a key before each value of an
    // object, so `current` is up to date.
    bool add(Json value) {
        if (m_levels.empty())
            root = std::move(value);
        else if (Level& level = m_levels.back(); level.node.isArray())
            level.node.push(std::move(value));
        else
            level.node.m_values[level.current] = std::move(value);
        return true;
    }

    bool open(Json container) {
        // 128 containers may be open at once and the 129th is refused. The parser does not call
        // parse_error() when an event returns false, so the message is set here.
        if (m_levels.size() == kMaxDepth) {
            error = "JSON nested too deeply";
            return false;
        }
        m_levels.push_back({std::move(container)});
        return true;
    }

    // The level must be popped before add() runs, since add() looks at the top of the stack for
    // the parent. In [[1]] the inner list closes into the outer one, which then finds the stack
    // empty and becomes the root.
    bool close() {
        Json finished = std::move(m_levels.back().node);
        m_levels.pop_back();
        return add(std::move(finished));
    }

    std::vector<Level> m_levels;
};

namespace {

// Borrows nlohmann's quoting and escaping. Its dump() throws on invalid UTF-8, so the text is
// sanitized first.
std::string literalOf(std::string_view text) {
    return nlohmann::json(utf8::sanitize(text)).dump();
}

std::string realText(double number) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number))
        return "null";
    // Where fmt writes the number, "{}" gives the shortest digits that read back as the same
    // double.
    return number == std::trunc(number) && std::abs(number) < 1e15 ? numberText(number) : fmt::format("{}", number);
}

class JsonWriter {
public:
    // A negative indent would turn into a huge size when cast, so it counts as 0, which puts
    // everything on one line.
    explicit JsonWriter(int indent) : m_indent(static_cast<std::size_t>(std::max(indent, 0))) {}

    std::string text;

    void write(const Json& value) {
        switch (value.kind()) {
        case Json::Kind::Null:
            text += "null";
            break;
        case Json::Kind::Bool:
            text += value.asBool() ? "true" : "false";
            break;
        case Json::Kind::Integer:
            text += value.asText();
            break;
        case Json::Kind::Real:
            text += realText(value.asDouble());
            break;
        case Json::Kind::Text:
            text += literalOf(value.asText());
            break;
        case Json::Kind::Array:
        case Json::Kind::Object:
            writeContainer(value);
            break;
        }
    }

private:
    void writeContainer(const Json& container) {
        const auto members = container.members();
        text += container.isObject() ? '{' : '[';
        ++m_depth;
        // Keys and values run in parallel, so one index serves both.
        for (std::size_t i = 0; i < container.values().size(); ++i) {
            if (i > 0)
                text += ',';
            breakLine();
            if (container.isObject())
                text += literalOf(members[i].key) + (m_indent > 0 ? ": " : ":");
            write(container.values()[i]);
        }
        // The depth drops before the closing bracket is placed, so that the bracket lines up with
        // the line that opened it. An empty container gets no break and stays {} or [].
        --m_depth;
        if (!container.empty())
            breakLine();
        text += container.isObject() ? '}' : ']';
    }

    void breakLine() {
        if (m_indent > 0)
            text.append("\n").append(m_depth * m_indent, ' ');
    }

    std::size_t m_indent;
    std::size_t m_depth = 0;
};

/// What a text that parsed holds instead of an object or a list.
std::string_view bareKindOf(const Json& value) {
    // Json::parse asks only about values that are not containers, which leaves null for the
    // default.
    switch (value.kind()) {
    case Json::Kind::Bool:
        return "true or false";
    case Json::Kind::Integer:
    case Json::Kind::Real:
        return "a number";
    case Json::Kind::Text:
        return "a text";
    default:
        return "null";
    }
}

} // namespace

Json Json::parse(std::string_view text, std::string* error) {
    // One stray byte in a nickname must not cost the whole answer.
    const std::string valid = utf8::sanitize(text);
    JsonBuilder builder(valid.size());
    // The parser also refuses anything but white space after the first complete value. Byte
    // positions in its errors count in the sanitized text.
    const bool parsed = nlohmann::json::sax_parse(valid, &builder);
    if (parsed && builder.root.isContainer())
        return std::move(builder.root);
    // The caller's string is written on failure alone, so an older message in it survives a
    // success.
    if (error)
        *error = parsed                  ? fmt::format("it is {} alone", bareKindOf(builder.root))
                 : builder.error.empty() ? "malformed JSON"
                                         : builder.error;
    return {};
}

std::string Json::dump(int indent) const {
    JsonWriter writer(indent);
    writer.write(*this);
    return std::move(writer.text);
}

} // namespace base
